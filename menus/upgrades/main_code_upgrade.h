#pragma once

// The star upgrades: stars won are a budget, not a currency. One ButtonUpgrade a kind shows the
// upgrade's cost and whether it is equipped; the information board shows the selected upgrade
// in the player's words with Equip and Remove. An upgrade may be equipped while the stars of all
// equipped upgrades stay within the stars earned; removing is always allowed. Every change is
// saved at once, and again when the scene ends.

#include <vector>

#include "core/definitions.h"
#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class ButtonUpgrade final : public engine::Behaviour {
 public:
  static constexpr float kFirstSelectionDelay = 0.1f;

  TheEnumManager::KIND_OF_UPGRADE eUpgrade = TheEnumManager::KIND_OF_UPGRADE::freeze_time50;
  engine::Button* buThis = nullptr;
  engine::Image* imaStar = nullptr;
  engine::Text* txtValue = nullptr;

  void Start() override;
  // The cost, and the equipped or greyed look.
  void Init();
  void ClickMe();
};

class MainCode_Upgrade final : public engine::Behaviour {
 public:
  class BoardInfo {
   public:
    UpgradeData* DATA = nullptr;
    ButtonUpgrade* m_ButtonUpgrade = nullptr;
    engine::Image* imaIcon = nullptr;
    engine::Image* imaStar = nullptr;
    engine::Text* txtValueStar = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtContent = nullptr;
    engine::Button* buReset = nullptr;
    engine::Button* buUpgrade = nullptr;
    // Ours: the stars still free to spend, so the choice is an informed one.
    engine::Text* txtFreeStars = nullptr;

    void Show(ButtonUpgrade& button);
    void SetButton(engine::Button& button);
  };

  static inline MainCode_Upgrade* Instance = nullptr;

  // Authored (menus/upgrades/upgrade_layout.cpp).
  BoardInfo m_BoardInfo;
  engine::Button* buBack = nullptr;
  engine::Text* txtStar_Yellow = nullptr;
  engine::Sprite sprStar;
  engine::Transform* tranOfYellowCirle = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // "Q/E": the stars of the equipped upgrades over the stars earned.
  void UpdateTextStar();
  // Stars earned less the stars of the equipped upgrades.
  static int FreeStars();

 private:
  engine::InstanceClaim<MainCode_Upgrade> instanceClaim_{Instance, *this};
  void SetButton(engine::Button& button);
};

// Builds the Upgrade scene.
void BuildUpgradeScene(engine::World& world);
