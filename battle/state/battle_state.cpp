/*
 * Turns battle values into what the HUD widgets show. Each widget reference is tested before use,
 * so a layout that leaves one unset simply does without it. Image fills are clamped to 0..1.
 */
#include "battle/state/battle_state.h"

#include <algorithm>
#include <string>

void WeaponShell::ChangeShell(const engine::Sprite& sprite) {
  // The indicator stays hidden until a gun gives it a picture.
  for (engine::Image* image : {imaShellBlack, imaBar}) {
    if (!image) continue;
    image->sprite = sprite;
    image->Object().SetActive(!sprite.Empty());
  }
}

void WeaponShell::ShowBar(float factor) {
  if (imaBar) imaBar->fillAmount = std::clamp(factor, 0.0f, 1.0f);
}

void WeaponShell::ShowRounds(int rounds) {
  // A negative count is shown as 0.
  if (txtRounds) txtRounds->text = std::to_string(std::max(rounds, 0));
}

void WeaponShell::ShowReload(float share) {
  if (!imaReloadRing) return;
  // Both ends hide the ring: 0.4 shows it two fifths full, while 0 and 1 hide it.
  const bool reloading = share > 0.0f && share < 1.0f;
  imaReloadRing->Object().SetActive(reloading);
  imaReloadRing->fillAmount = std::clamp(share, 0.0f, 1.0f);
}

void BossHpBar::ShowBar(float factor) {
  if (imaBar) imaBar->fillAmount = std::clamp(factor, 0.0f, 1.0f);
}

void BossHpBar::SetActive(bool active) {
  if (objBarObject) objBarObject->SetActive(active);
}

void BossHpBar::Init() {
  ShowBar(1.0f);
  SetActive(false);
}

void ZombieWaveBar::UpdateBar(float factor) {
  // The factor goes to the slider unclamped, unlike the image fills.
  if (m_Sldier) m_Sldier->SetValue(factor);
}

void ZombieWaveBar::Init() {
  UpdateBar(0.0f);
}

void BattleState::ShowHpBar(float factor, std::string_view text) {
  if (imaHpBar) imaHpBar->fillAmount = std::clamp(factor, 0.0f, 1.0f);
  if (txtHp) txtHp->text = text;
}
