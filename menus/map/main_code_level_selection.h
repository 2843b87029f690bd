#pragma once

// The level map, the hub between battles: a page of 15 level buttons at a time (three pages for
// 45 levels) on the themes of those levels, the page counter, the player's star total, the
// spinning ray on the next level to play, and the buttons to the shop, the video gifts, the
// settings, the star upgrades and the bug report. An open level opens the difficulty popup,
// which previews the level, says what waits in it, and offers the difficulties its stars have
// opened; Start leads to the armory. The daily check-in is offered 0.5 s after entry when due.
//
// Back (Escape, a phone's back key) closes the topmost popup first, then the difficulty popup,
// and otherwise returns to the title. The page, the level and the difficulty chosen stay in
// memory: this screen does not save the file.

#include <string>
#include <vector>

#include "core/definitions.h"
#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class MainCode_LevelSelection final : public engine::Behaviour {
 public:
  static constexpr int kLevelsPerPage = 15;
  static constexpr float kCheckInDelay = 0.5f;
  static constexpr float kPageFillDelay = 0.02f;
  static constexpr float kRaySpinPerFrame = 0.2f;
  // Out of sight: where the ray waits while a page is filled.
  static constexpr engine::Vector3 kRayAway{1000.0f, 1000.0f, 1000.0f};

  // The difficulty popup, a panel of this scene (not one of the registered popups).
  class DifficuftPopup {
   public:
    engine::Button* buClose = nullptr;
    engine::Button* buEasy = nullptr;
    engine::Button* buNormal = nullptr;
    engine::Button* buNightmare = nullptr;
    engine::Button* buStart = nullptr;
    engine::Transform* m_tranOfButtonChoose = nullptr;
    engine::Image* imaStarOfLevel = nullptr;
    engine::Image* sprBackgroundLevel = nullptr;
    engine::Image* sprFrameBackground = nullptr;
    engine::Sprite sprButton_Easy;
    engine::Sprite sprButton_Normal, sprButton_Normal_lock;
    engine::Sprite sprButton_Nightmare, sprButton_Nightmare_lock;
    engine::Text* txtLevel = nullptr;
    // Ours: what waits in the level ("6 WAVES  •  FLYERS  •  BOSS: Mug Boss").
    engine::Text* txtBriefing = nullptr;
    engine::Sprite SPRITE_OF_ZERO_STAR;
    std::vector<engine::Sprite> LIST_STAR_SPRITE;
    int iCurrentStar = -1;

    // Registers the five button handlers.
    void Init(MainCode_LevelSelection& screen);
    // Fills the popup for the player's current level.
    void ShowInfo(engine::World& world, const std::vector<ZombieData>& zombies);
    engine::Sprite GetSpriteOfStar(int star) const;

   private:
    friend class MainCode_LevelSelection;
    void StateOfDifficuftButton();
    void Choose(TheEnumManager::DIFFICUFT difficulty, engine::Button& button);
    void SetButton(MainCode_LevelSelection& screen, engine::Button& button);
  };

  static inline MainCode_LevelSelection* Instance = nullptr;

  // Authored (menus/map/level_selection_layout.cpp).
  engine::SceneObject* POPUP_DIFFICUFT = nullptr;
  DifficuftPopup m_DifficuftPopup;
  engine::Animator* m_animatorOfLevelBoard = nullptr;
  engine::Button* buMapNext = nullptr;
  engine::Button* buMapBack = nullptr;
  engine::Button* buShop = nullptr;
  engine::Button* buVideoReward = nullptr;
  engine::Button* buSetting = nullptr;
  engine::Button* buUpgrade = nullptr;
  engine::Button* buBugReport = nullptr;
  engine::Text* txtCountMap = nullptr;
  engine::Text* txtTotalStar = nullptr;
  engine::Transform* GROUP_LEVEL_BUTTONS = nullptr;
  engine::Sprite sprCurrentLevelSprite;
  engine::Sprite sprLockedLevelSprite;
  std::vector<engine::Sprite> SPRITE_OF_LEVEL;
  engine::Transform* tranRay = nullptr;
  engine::Vector3 vEuler{};
  // Ours: each page's board and name, drawn for the themes of its levels.
  engine::Image* imaBoard = nullptr;
  engine::Text* txtPageName = nullptr;
  std::vector<engine::Sprite> SPRITE_OF_PAGE;
  std::vector<std::string> LIST_PAGE_NAME;

  int iIndexOfMap = 0;
  int iTotalLevelButton = 0;
  int iTotalMap = 3;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetActiveDifficuftPopup(bool active);
  // Offers the check-in after `timedelay` seconds of real time, when it is due.
  void CheckIn(float timedelay);

 private:
  engine::InstanceClaim<MainCode_LevelSelection> instanceClaim_{Instance, *this};
  void InitMap(int index);
  engine::Routine IeInitMap(int index);
  engine::Routine IeShowCheckIn(float timedelay);
  void SetButton(engine::Button& button);
  void HandleBack();

  std::vector<ZombieData> zombies_;  // for the briefing
};

// Builds the LevelSelection scene.
void BuildLevelSelectionScene(engine::World& world);
