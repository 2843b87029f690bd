#pragma once

// The one place through which the game changes scenes and shows or hides popups. It lives for
// the whole run on an object of the Menu scene that survives scene changes, and owns the popup
// canvas with all twelve popups, so a popup can be shown from any scene. Scene changes run
// behind a full-screen black fade drawn by the `Loading` component of the loading popup.

#include <functional>
#include <string>
#include <vector>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/run_instance.h"
#include "engine/widgets.h"
#include "engine/world.h"

// What a won battle hands to the result popups, read when the victory gems are worked out.
struct VictoryHandOff {
  // The share of the defence points left standing when the battle was won (0 to 1).
  float defenseLeftFraction = 0.0f;
};

class RewardData;

class TheUiManager final : public engine::Behaviour, public TheUiManagerEnums {
 public:
  struct PopUp {
    POP_UP ePopup;
    engine::SceneObject* objPopup;
  };

  static inline TheUiManager* Instance = nullptr;

  // Authored: the background camera's template, the popup canvas, the registry (entry i is the
  // popup whose value is i).
  engine::Template m_BlackCamera;
  engine::Canvas* m_CanvasOfPopup = nullptr;
  std::vector<PopUp> LIST_POP_UP;
  // Authored: puts a reward record on the reward popup, whose class sits above this manager.
  std::function<void(RewardData*)> m_PutOnRewardPopup;

  int iTotalPopup = 0;
  SCENE CURRENT_SCENE = SCENE::Menu;
  bool bLoadingScene = false;
  // Set by the battle when it is won; cleared when the next battle starts.
  VictoryHandOff m_VictoryHandOff;

  void Awake() override;
  // Installs the popup manager's hooks in the data and weapon managers.
  void Start() override;
  void OnDestroy() override;

  void ShowPopup(POP_UP popup);
  // Shows the popup after `timedelay` seconds of game time; a scene change drops the request.
  void ShowPopup(POP_UP popup, float timedelay);
  void HidePopup(POP_UP popup);
  // Hides every popup but the loading popup, silently.
  void HideAll();
  // Whether any popup other than the loading popup is showing.
  bool isShowing() const;
  bool isShowing(POP_UP popup) const;
  // The showing popup drawn on top of the others (the loading popup aside); loading when none
  // is showing.
  POP_UP TopmostPopup() const;
  // The back key's first use everywhere: a scene change under way, a running ad (it holds the
  // pointer) and the popups the player answers with their own buttons (the results with their
  // star reveal, the reward, the loading screen) keep it; any other popup on top closes. True
  // when the key was used up so.
  bool BackClosesTopmost();

  void LoadScene(SCENE scene);
  void LoadLink(const std::string& link);
  void ReportEmail();

  // Binds the popup canvas to a scene's camera and fits that camera to 16:9, with a black
  // background camera behind the bars when the screen is not 16:9.
  void SetCameraForPopupCanvas(engine::Camera& camera);

  // The popup object of a registry entry (its component holds the popup's content).
  engine::SceneObject& PopupObject(POP_UP popup) const;

 private:
  engine::InstanceClaim<TheUiManager> instanceClaim_{Instance, *this};
  engine::Routine IeShowPop(POP_UP popup, float timedelay);
  engine::Routine IeLoadScene(SCENE scene);
  void CreateBackgroundCamera();
  bool IsDuplicate() const { return Instance != this; }
};

// The viewport (normalised to the screen, as x, y, width, height) that shows a 16:9 picture on a
// screen of the given size.
engine::Rect ViewportFor16By9(float screenWidth, float screenHeight);

// The component of the "BlackCamera" object: a camera that draws plain black behind the bars.
class BlackCamera final : public engine::Behaviour {
 public:
  engine::Color background = engine::Color::Black();
};
