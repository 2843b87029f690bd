/*
 * Runs the small behaviours that animate battle effects and end them. The ones used on pooled
 * objects reset their clocks and looks in OnEnable, so a reused object plays from the beginning,
 * and they advance by the world's time delta in Update. TextValue, RemoveItem and EffectFade only
 * change how an object looks or moves; a TimeLife on the same object is what hands it back or
 * destroys it. EffectBigBlood instead runs a routine that takes bursts from the pool and then
 * destroys its own object.
 */
#include "battle/fx/effects.h"

#include <array>
#include <charconv>
#include <string>

#include "battle/fx/the_object_pooling_manager.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"

// ---- EffectBigBlood ----

void EffectBigBlood::Start() {
  // The centre is taken once, so later movement of this object does not shift the remaining
  // bursts.
  const engine::Vector3 position = GetTransform().Position();
  vCurrentPos = {position.x, position.y};
  StartRoutine(IeShowBlood());
}

engine::Routine EffectBigBlood::IeShowBlood() {
  for (int i = 0; i < NumberOfBlood; ++i) {
    auto* pool = TheObjectPoolingManager::Instance
                     ? TheObjectPoolingManager::Instance->GetObjectPooling(
                           TheEnumManager::POOLING_OBJECT::zombie_blood_exploison)
                     : nullptr;
    _blood = pool ? pool->GetObject() : nullptr;
    // Skipping also skips the pause: with no pool at all the loop runs straight through and the
    // object is destroyed at once.
    if (!_blood) continue;
    vTempPos = vCurrentPos + GetWorld().random.InsideUnitCircle() * kSpread;
    _blood->GetTransform().SetPosition(vTempPos);
    // Activated only after it has been placed, so the burst never shows at the spot where it was
    // last used.
    _blood->SetActive(true);
    if (TheSoundManager::Instance) TheSoundManager::Instance->ZombieExplosion();
    co_await engine::Seconds(kPause);
  }
  GetWorld().Destroy(Object());
}

// ---- TimeLife ----

void TimeLife::Awake() {
  _gameobject = &Object();
}

void TimeLife::OnEnable() {
  // Restarts the countdown on each activation; without it a reused effect would not get its full
  // time.
  fCountTime = fTimeLife;
}

void TimeLife::Update() {
  fCountTime -= GetWorld().time.Delta();
  if (fCountTime > 0.0f) return;
  fCountTime = fTimeLife;
  if (eType == TYPE::Destroy)
    GetWorld().Destroy(_gameobject);
  else
    _gameobject->SetActive(false);
}

// ---- TextValue ----

namespace {

// Written into the mesh's own text, which keeps its capacity, so a hit allocates nothing.
void WriteDamage(std::string& text, int value) {
  // Enough for any 32-bit int, whose longest form, "-2147483648", has 11 characters, so the
  // conversion cannot run out of room.
  std::array<char, 16> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  // The minus sign is added here, so 25 becomes "-25"; pass damage as a positive amount.
  text.assign(1, '-');
  text.append(digits.data(), end);
}

}  // namespace

void TextValue::SetValue(int value) {
  if (m_TextMesh) WriteDamage(m_TextMesh->text, value);
  if (m_ShadowMesh) WriteDamage(m_ShadowMesh->text, value);
}

void TextValue::Awake() {
  if (!m_TextMesh) m_TextMesh = Object().GetComponent<engine::TextMesh>();
  // The colours are saved before any fade touches them, because Fade works out each new alpha from
  // these saved values.
  if (m_TextMesh) cTextColor = m_TextMesh->color;
  if (m_ShadowMesh) cShadowColor = m_ShadowMesh->color;
}

void TextValue::OnEnable() {
  _age = 0.0f;
  _drift = GetWorld().random.Range(-fMaxDrift, fMaxDrift);
  GetTransform().localScale = {fPopScale, fPopScale};
  Fade(1.0f);
}

void TextValue::Update() {
  const float dt = GetWorld().time.Delta();
  _age += dt;
  engine::Transform& transform = GetTransform();
  transform.localPosition.x += _drift * dt;
  transform.localPosition.y += fRiseSpeed * dt;
  // Shrinks from the pop size towards 1: with the defaults, 0.06 s in, halfway through fPopTime,
  // the size is 1.25.
  const float size = engine::Lerp(fPopScale, 1.0f, _age / fPopTime);
  transform.localScale = {size, size};
  // Full strength for the first half of its life, then fading out.
  Fade(engine::Clamp01(2.0f * (1.0f - _age / fLifeTime)));
}

// Multiplies the saved alpha and not the current one, so calling it every frame does not compound.
// With a 0.8 s life, Update passes 0.5 at age 0.6.
void TextValue::Fade(float strength) {
  if (m_TextMesh) m_TextMesh->color = cTextColor.WithAlpha(cTextColor.a * strength);
  if (m_ShadowMesh) m_ShadowMesh->color = cShadowColor.WithAlpha(cShadowColor.a * strength);
}

// ---- RemoveItem ----

void RemoveItem::SetItem(const engine::Sprite& sprite) {
  if (sprItems) sprItems->sprite = sprite;
}

// Resets speed, turn and colour but not position, so whoever activates the item has to place it.
void RemoveItem::OnEnable() {
  _velocity = vStartVelocity;
  _age = 0.0f;
  GetTransform().localRotation = 0.0f;
  if (sprItems) sprItems->color = engine::Color::White();
}

void RemoveItem::Update() {
  const float dt = GetWorld().time.Delta();
  _age += dt;
  // Gravity acts before the move. With the default values the item climbs for about 3.2 / 12 =
  // 0.27 s and then falls.
  _velocity.y -= fGravity * dt;
  engine::Transform& transform = GetTransform();
  transform.localPosition.x += _velocity.x * dt;
  transform.localPosition.y += _velocity.y * dt;
  transform.localRotation += fSpinSpeed * dt;
  if (sprItems)
    sprItems->color =
        engine::Color::White().WithAlpha(engine::Clamp01(2.0f * (1.0f - _age / fLifeTime)));
}

// ---- EffectFade ----

void EffectFade::OnEnable() {
  _age = 0.0f;
  // Applied at once, so a reused effect does not show the faded end of its last run until the next
  // Update.
  Apply();
}

void EffectFade::Update() {
  _age += GetWorld().time.Delta();
  Apply();
}

void EffectFade::Apply() {
  // Stays 0 during the hold, since the negative value is clamped. With hold 1.6 and duration 0.8,
  // age 2.0 gives 0.5. A duration of zero jumps straight to the end look and avoids dividing by
  // zero.
  const float t = fDuration > 0.0f ? engine::Clamp01((_age - fHoldTime) / fDuration) : 1.0f;
  if (m_SpriteRenderer) m_SpriteRenderer->color.a = engine::Lerp(fFromAlpha, 0.0f, t);
  GetTransform().localScale = engine::Lerp(vFromScale, vToScale, t);
}
