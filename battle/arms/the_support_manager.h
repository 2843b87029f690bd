#pragma once

#include <optional>

// The support items of the battle: the HUD's four support buttons with their uses left, the
// target marker and the throw. A press spends one use at once and turns the battle's input to
// choosing a target; the next touch on the field moves the marker, its release throws the item
// (ItemOfSupport) from the soldier's hand, or for the big bomb from high above the target.
//
//   press (use spent) -> using_support -> touch held: marker follows -> release: shooting,
//   throw routine (bSupporting) -> item flies and posts OnSupportCompleted where it lands

#include <vector>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/run_instance.h"

namespace engine {
class Button;
class Camera;
class Text;
class World;
}  // namespace engine

class Soldier;
class SupportData;

class TheSupportManager final : public engine::Behaviour {
 public:
  using SUPPORT = TheEnumManager::SUPPORT;

  // The HUD's support buttons.
  class SupportUI {
   public:
    class Unit {
     public:
      SUPPORT eSupport = SUPPORT::grenade;  // authored
      SupportData* DATA = nullptr;          // looked up at start
      engine::Text* txtValue = nullptr;     // the text among the button's children
      engine::Button* buUse = nullptr;      // authored

      void Init();
      // Spends one use and turns the input to choosing a target; nothing without a use left.
      void Use();
      // The uses left in the text; the button white with a use left, grey without.
      void SetStatusUI();
    };

    std::vector<Unit> LIST_UI_SUPPORT;  // authored, one per button

    void Init();
    // The first unit of that support, or null.
    Unit* GetSupportUI(SUPPORT support);
  };

  static inline TheSupportManager* Instance = nullptr;

  static constexpr engine::Vector3 kParkingPlace{100.0f, 100.0f, 0.0f};
  static constexpr engine::Vector2 kFirstStartPosOfItem{-5.717f, 1.464f};
  // Where the soldier's hand lets a thrown item go.
  static constexpr engine::Vector2 kHandStartPosOfItem{-4.91f, 2.54f};
  // The big bomb falls from this height straight above its target.
  static constexpr float kBigBombStartHeight = 8.0f;
  static constexpr float kMarkerReleasedScale = 1.7f;
  static constexpr float kThrowStepDelay = 0.05f;

  engine::Camera* m_MainCamera = nullptr;
  Soldier* MAIN_SOLDIER = nullptr;                      // authored; Soldier::Instance when unset
  SupportUI SUPPORT_UI;                                 // authored
  engine::Transform* m_tranOfPointOfSupport = nullptr;  // authored: the target marker
  SUPPORT eCurrentSupport = SUPPORT::grenade;
  bool bSupporting = false;  // a throw routine is running: the guns hold fire
  engine::Vector2 vInputOfPlayer;
  engine::Vector2 vStartPosOfItem = kFirstStartPosOfItem;
  engine::Text* txtHint = nullptr;  // "Tap the field to throw", while a target is chosen

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Click actions of the four support buttons.
  void UseSupport_Grenade();
  void UseSupport_Freeze();
  void UseSupport_Poison();
  void UseSupport_Bigbomb();

  // Where the item of that support starts its flight toward `target`.
  static engine::Vector2 StartPointOfItem(SUPPORT support, engine::Vector2 target);
  // The pool the thrown item of that support comes from.
  static TheEnumManager::POOLING_OBJECT PoolOfItem(SUPPORT support);

 private:
  engine::InstanceClaim<TheSupportManager> instanceClaim_{Instance, *this};
  void Use(SUPPORT support);
  // A unit's press: the support to throw; the release seen in this frame is the button's own.
  void OnSupportPressed(SUPPORT support);
  void ParkMarker();
  // The hint and the chosen button's highlight, for as long as a target is being chosen.
  void ShowChoosing();
  std::optional<SUPPORT> shownChoice_;  // what the hint and the highlight show now
  engine::Routine IeStartSupport(SUPPORT support);
  // The item from its pool, placed at the start point and sent toward the target.
  void ThrowItem(SUPPORT support);

  bool pressedThisFrame_ = false;
};

// A new object "TheSupportManager" with the target marker, and the four support buttons under
// the HUD's support panel bound to it.
engine::SceneObject& CreateSupportManagerObject(engine::World& world, engine::SceneObject& panel);
