// The tutorial's template: the manager on a world object that survives scene changes, a canvas
// above every popup with one group a tutorial and one step object a step (four dimming panels
// around the control, the pointing hand and the line of text), and the steps' "isTutorial"
// colliders on world objects beside the canvas. The steps come from data/tutorial.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/authored_data.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/tutorial/the_tutorial_manager.h"

namespace {

using namespace result_popup;
using TUTORIAL = TheTutorialManagerEnums::TUTORIAL;

constexpr const char* kTemplateName = "templates/tutorial";
// The popup canvas in menus/ui_manager_layout.cpp uses order 200, so raising that order to 250 or
// more would put popups level with or over the dimming and the hand.
constexpr int kTutorialCanvasOrder = 250;  // above the popups (200)
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Vector2 kHandSize{110.0f, 126.0f};
constexpr float kHandTurn = 35.0f;  // degrees: the finger points up and to the left
constexpr engine::Vector2 kLineSize{1100.0f, 64.0f};
constexpr engine::Color kLinePlate{0.04f, 0.04f, 0.07f, 0.85f};
constexpr float kLineFontSize = 44.0f;

struct StepSpec {
  std::string strTarget, strText;
  float fTimeDelay = 0.0f;
  std::optional<float> lineY;
};
struct TutorialSpec {
  TUTORIAL eTutorial = TUTORIAL::none;
  std::vector<StepSpec> steps;
};

// The order in the data becomes the order of LIST_TUTORIAL and of each LIST_STEP. A missing fLineY
// is kept as an empty optional rather than 0, because 0 is a real position, the middle of the
// canvas.
std::vector<TutorialSpec> ReadTutorials(const engine::Resources& resources) {
  std::vector<TutorialSpec> tutorials;
  for (const DataReader& t : DataReader::Load(resources, "data/tutorial").List("LIST_TUTORIAL")) {
    TutorialSpec spec{t.Enum<TUTORIAL>("eTutorial"), {}};
    for (const DataReader& s : t.List("LIST_STEP")) {
      spec.steps.push_back({s.Text("strTarget"), s.Text("strText"), s.Float("fTimeDelay"),
                            s.Has("fLineY") ? std::optional(s.Float("fLineY")) : std::nullopt});
    }
    tutorials.push_back(std::move(spec));
  }
  return tutorials;
}

// Builds a step in two places: what the player sees goes under the tutorial's group on the canvas,
// and the touch area goes under the colliders object. Only m_Collider links the two halves, since
// neither is a child of the other.
StepTutorial& BuildStep(engine::World& world, engine::SceneObject& group,
                        engine::SceneObject& colliders, TUTORIAL tutorial, const StepSpec& spec) {
  engine::SceneObject& object = world.CreateObject("StepTutorial", &group);
  auto& step = object.AddComponent<StepTutorial>();
  step.eTutorial = tutorial;
  step.fTimeDelay = spec.fTimeDelay;
  step.strTarget = spec.strTarget;
  step.strText = spec.strText;
  step.lineY = spec.lineY;
  // The order of the names fixes the order in LIST_DIM: above, below, left, right. The panels
  // start with no size because the data gives only the control's path, not its place. They don't
  // catch the pointer, so the control stays touchable, and holding back other buttons is left to
  // IsCheckRightInput.
  for (const char* name : {"DimAbove", "DimBelow", "DimLeft", "DimRight"}) {
    engine::Image& dim = AddImage(world, object, name, "", {}, {0.0f, 0.0f});
    dim.color = kDim;
    dim.raycastTarget = false;
    step.LIST_DIM.push_back(&dim);
  }
  // The hand is laid over the control it points at, so it must not catch the touch meant for that
  // control.
  step.imaHand = &AddImage(world, object, "Hand", "sprites/map/tutorial_hand", {}, kHandSize);
  step.imaHand->raycastTarget = false;
  step.imaHand->GetTransform().localRotation = kHandTurn;
  step.imaLinePlate = &AddImage(world, object, "LinePlate", "", {}, kLineSize);
  step.imaLinePlate->color = kLinePlate;
  step.imaLinePlate->raycastTarget = false;
  // The text is a child of its plate, so moving or hiding the plate carries the line along with
  // it.
  step.txtLine = &AddLabel(world, step.imaLinePlate->Object(), "Line", spec.strText, {}, kLineSize,
                           kLineFontSize);
  step.txtLine->color = kGold;

  engine::SceneObject& area = world.CreateObject("TutorialArea", &colliders);
  // The input gate recognises a permitted touch by this tag, so an area without it would leave the
  // step's own control blocked.
  area.SetTag(TheTutorialManager::kTag);
  step.m_Collider = &area.AddComponent<engine::BoxCollider>();
  step.m_Collider->isTrigger = true;
  // The area is switched off on its own because it is not under the step object, and hiding the
  // step would not reach it. The gate accepts the tagged collider of any step, so an area left on
  // early would let touches through at the wrong place.
  area.SetActive(false);
  object.SetActive(false);
  return step;
}

// The canvas and the colliders both hang under the manager's object, so they survive scene changes
// and are destroyed together with it.
engine::SceneObject& BuildTutorial(engine::World& world, engine::SceneObject* parent,
                                   const std::vector<TutorialSpec>& tutorials) {
  engine::SceneObject& root = world.CreateObject("TheTutorialManager", parent);
  auto& manager = root.AddComponent<TheTutorialManager>();
  engine::SceneObject& canvas = world.CreateObject("CanvasTutorial", &root);
  canvas.AddComponent<engine::Canvas>(kTutorialCanvasOrder);
  engine::SceneObject& colliders = world.CreateObject("Colliders", &root);
  for (const TutorialSpec& spec : tutorials) {
    TheTutorialManager::Tutorial tutorial;
    tutorial.eTutorial = spec.eTutorial;
    // Each tutorial gets its own group even when its step list is empty, so objGroup is set for
    // each entry of LIST_TUTORIAL.
    tutorial.objGroup = &world.CreateObject(std::string(ToString(spec.eTutorial)), &canvas);
    for (const StepSpec& step : spec.steps)
      tutorial.LIST_STEP.push_back(
          &BuildStep(world, *tutorial.objGroup, colliders, spec.eTutorial, step));
    // The entry goes in with bCompleted false and iCurrentStepIndex at -1, one before the first
    // step. The step pointers it carries refer to components on scene objects, so moving the entry
    // doesn't disturb them.
    manager.LIST_TUTORIAL.push_back(std::move(tutorial));
  }
  return root;
}

}  // namespace

// The data is read once, here, and each tutorial made from the template is built from that same
// list. The builder runs after this function has returned, so it shares ownership of the list
// through the captured pointer; a reference to a local would dangle.
engine::Template RegisterTutorialTemplate(engine::World& world) {
  auto tutorials =
      std::make_shared<const std::vector<TutorialSpec>>(ReadTutorials(world.resources));
  return world.RegisterTemplate(
      kTemplateName,
      [tutorials](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
        return BuildTutorial(w, parent, *tutorials);
      });
}
