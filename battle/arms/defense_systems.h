#pragma once

// The walls in front of the soldier: one pool of defence points taken from every equipped
// defence, used up in catalogue order by the zombies' blows, shown on the HUD's defence bar,
// with fires on the walls as they weaken. The battle is lost when no points are left.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/fx/wall_fire_templates.h"
#include "core/vocabulary.h"
#include "engine/world.h"

// Template names of the defence scenery (the catalogue's `bjPrefab` values) and the wall fires.
inline constexpr const char* kDefenseTemplateHome = "templates/defenses/home";
inline constexpr const char* kDefenseTemplateMetal = "templates/defenses/metal";
inline constexpr const char* kDefenseTemplateThorn = "templates/defenses/thorn";

class DefenseSystems {
 public:
  struct UnitDefense {
    TheEnumManager::DEFENSE _defense = TheEnumManager::DEFENSE::home;
    float fDefenseValue = 0.0f;
    engine::SceneObject* objDefense = nullptr;  // none for a default defence
  };

  // Fractions of the points below which the first, second and third wall fire is set.
  static constexpr float kFireThresholds[3] = {0.6f, 0.4f, 0.3f};

  int iTotalDefenseUnit = 0;
  std::vector<UnitDefense> LIST_DEFENSE;
  int iIndexOfFireOfHome = 1;
  float fTotalDefense = 0.0f;
  float fCurrentDefense = 0.0f;
  // The wall fires set so far, in order.
  std::vector<engine::SceneObject*> LIST_FIRE;

  // Builds the equipped defences of TheWeaponManager's catalogue into `world`.
  void Init(engine::World& world);
  void Reduce(float damage);
  // Listener of OnZombieAttack: the blow goes to the soldier's defences.
  void HandleZombieAttack(float damage);
  // Fraction of the points left; 0 when there were none.
  float GetFactorDefense() const;

  // "150/500": the points left and the total, truncated, written into `buffer` (a hit on the
  // walls builds no string).
  using HpTextBuffer = std::array<char, 24>;
  std::string_view HpText(HpTextBuffer& buffer) const;

 private:
  void ShowOnHud() const;
  void SetFires();
  // The pool manager's fire template of a stage (1 to 3); without a manager, the registered one.
  engine::Template FireTemplate(int stage) const;
  engine::World* world_ = nullptr;
};

// Registers the defence templates and the three wall fire templates.
void RegisterDefenseTemplates(engine::World& world);
