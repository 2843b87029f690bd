#pragma once

// A gun button of the battle HUD's weapon panel: one per equip slot. It shows the gun's icon
// and owned ammunition, puts the gun in hand when tapped, and grows when its gun is in hand.

#include "engine/behaviour.h"

namespace engine {
class Button;
class Image;
class Text;
class World;
}  // namespace engine

class GunData;

class ButtonChooseWeapon final : public engine::Behaviour {
 public:
  static constexpr float kFirstChoiceDelay = 0.2f;
  static constexpr float kUnselectedScale = 0.9f;

  GunData* GUN_DATA = nullptr;
  engine::Transform* m_tranform = nullptr;
  engine::Button* buChoose = nullptr;
  engine::Text* txtAmmo = nullptr;   // the text of the second child
  engine::Image* imaIcon = nullptr;  // the image of the first child
  int iIndexOfWeapon = 0;            // authored: slot in the equipped list

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowAmmo();
  void Choose();

  void HandleWeaponShot(GunData* gun);
  void HandleChangedWeapon(GunData* gun);

 private:
  void Listen(bool listen);
  bool listening_ = false;
};

// Fills the HUD's weapon panel with the four gun buttons (slots 0..3, top to bottom).
void BuildWeaponButtons(engine::World& world, engine::SceneObject& panel);
