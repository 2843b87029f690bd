#pragma once

// The armory, between the level map and the battle: three tabs (guns, defences, supports), the
// gem counter, and the equip bars that show what the soldier takes into battle. Back returns to
// the map, Start begins the battle. The player data is saved when the scene is left.

#include <vector>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "engine/widgets.h"
#include "menus/armory/defense_panel.h"
#include "menus/armory/gun_panel.h"
#include "menus/armory/support_panel.h"

namespace engine {
class World;
}

class MainCode_Weapon final : public engine::Behaviour, public MainCode_WeaponEnums {
 public:
  // How far an unselected tab stands raised (the rules' 0.15 world units, in canvas pixels).
  static constexpr float kRaisedTab = 0.15f * 108.0f;
  static constexpr engine::Color kUnselectedTab{160.0f / 255.0f, 160.0f / 255.0f, 160.0f / 255.0f,
                                                1.0f};

  class PanelManager {
   public:
    engine::Button* buPanel = nullptr;
    engine::SceneObject* objPanel = nullptr;
    engine::Vector3 vOriginalPosOfButton;

    void Init(MainCode_Weapon& screen);
    void ButtonThis(MainCode_Weapon& screen);
  };

  static inline MainCode_Weapon* Instance = nullptr;

  // Authored (menus/armory/weapon_layout.cpp).
  std::vector<PanelManager> LIST_PANEL_MANAGER;
  MainPanelWeapon m_MainPanelWeapon;
  MainPanelDefense m_MainPanelDefense;
  MainPanelSupport m_MainPanelSupport;
  MainEquipedWeapon m_mainEquitpedWeapon;
  MainEquipedDefense m_mainEquitpedDefense;
  engine::Button* buBack = nullptr;
  engine::Button* buStart = nullptr;
  std::vector<engine::Sprite> LIST_STAR_SPRITE_FOR_WEAPON_LEVEL;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init_PanelManager();
  void SetupEquipList();

 private:
  engine::InstanceClaim<MainCode_Weapon> instanceClaim_{Instance, *this};
  void SetButton(engine::Button& button);
};

// Builds the Weapon scene.
void BuildWeaponScene(engine::World& world);
