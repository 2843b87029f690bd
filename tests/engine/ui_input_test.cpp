// Pointer presses, clicks, drags and hit testing of the UI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets.h"
#include "engine/world.h"

namespace engine {
namespace {

// Each press or release is one pointer sample followed by one step of the world, so a test reads
// as a sequence of frames. A second Press without a Release between them is the same press moved
// to a new point, which is how the tests below drag. Clicks gather in one list under the buttons'
// names, so its contents and order tell which widget took a press.
class UiInput : public testing::Test {
 protected:
  UiInput() : world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1}) { world.Step(); }

  // Makes a canvas on a root object. The sorting order decides which canvas wins where two
  // overlap; the returned object serves as the parent for AddButton.
  SceneObject& AddCanvas(const std::string& name, int sortingOrder) {
    SceneObject& canvas = world.CreateObject(name);
    canvas.AddComponent<Canvas>(sortingOrder);
    return canvas;
  }

  // A 200 × 100 button at a canvas point that logs its clicks under its name.
  Button& AddButton(const std::string& name, SceneObject& parent, Vector2 at = {0, 0}) {
    SceneObject& object = world.CreateObject(name, &parent);
    object.GetTransform().localPosition = Vector3(at);
    // The size belongs to the image, not to the button. At {0, 0} it spans x from -100 to 100 and
    // y from -50 to 50.
    object.AddComponent<Image>().size = {200.0f, 100.0f};
    Button& button = object.AddComponent<Button>();
    // The name is captured by value because the listener outlives this call, and the parameter may
    // refer to a temporary made from a literal.
    button.AddListener([this, name] { clicks.push_back(name); });
    return button;
  }

  void Press(Vector2 canvasPoint) { Feed(canvasPoint, true); }
  void Release(Vector2 canvasPoint) { Feed(canvasPoint, false); }
  void Tap(Vector2 canvasPoint) {
    Press(canvasPoint);
    Release(canvasPoint);
  }
  // Takes canvas points, so that tests can use the numbers they lay widgets out with, and converts
  // them to the screen points that the input expects. The step is part of the helper: without it
  // several samples would queue up, as PressAndReleaseWithinOneFrameClick does on purpose.
  void Feed(Vector2 canvasPoint, bool held) {
    world.input.InjectPointer(world.camera.CanvasToScreen(canvasPoint), held);
    world.Step();
  }

  World world;
  std::vector<std::string> clicks;
};

TEST_F(UiInput, ButtonClicksOnReleaseOverTheSameButton) {
  SceneObject& canvas = AddCanvas("hud", 0);
  AddButton("pause", canvas, {0, 0});
  // Spans x from 300 to 500, clear of the pause button, which ends at 100.
  AddButton("reload", canvas, {400, 0});

  Press({10, 10});
  EXPECT_TRUE(clicks.empty()) << "a press alone does not click";
  Release({-20, 5});
  EXPECT_EQ(clicks, (std::vector<std::string>{"pause"}));

  // A click needs the press and the release on one button. The three pairs break that in turn:
  // released on another button, pressed on nothing, released on nothing.
  clicks.clear();
  Press({0, 0});
  Release({400, 0});  // slid onto another button
  Press({0, 300});    // empty space
  Release({0, 0});
  Press({0, 0});
  Release({0, 300});  // slid off
  EXPECT_TRUE(clicks.empty());
}

// A tap quicker than a frame is a press in one frame and its release in the next.
TEST_F(UiInput, PressAndReleaseWithinOneFrameClick) {
  AddButton("play", AddCanvas("menu", 0));
  world.input.InjectPointer(world.camera.CanvasToScreen({0, 0}), true);
  world.input.InjectPointer(world.camera.CanvasToScreen({0, 0}), false);
  world.Step();
  // The first step has taken the press and left the release queued. Were both samples merged into
  // the latest one, the press would be lost and no click would follow.
  EXPECT_TRUE(clicks.empty());
  world.Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
}

TEST_F(UiInput, TopmostWidgetTakesThePress) {
  struct Case {
    int popupOrder;
    bool popupActive;
    std::string expected;
  };
  const Case cases[] = {
      {200, true, "popup close"},  // higher canvas on top
      {-5, true, "hud pause"},     // a lower canvas lies under the HUD
      {200, false, "hud pause"},   // a hidden popup catches nothing
  };
  for (const Case& c : cases) {
    SceneObject& hud = AddCanvas("hud", 0);
    SceneObject& popups = AddCanvas("popups", c.popupOrder);
    // Both buttons sit at the centre of their canvases and cover each other exactly, so the
    // canvases alone decide who gets the tap.
    AddButton("hud pause", hud);
    AddButton("popup close", popups);
    popups.SetActive(c.popupActive);
    clicks.clear();
    Tap({50, 20});
    EXPECT_EQ(clicks, std::vector<std::string>{c.expected}) << c.popupOrder << c.popupActive;
    world.Destroy(hud);
    world.Destroy(popups);
    // Destroy is carried out by a step. Without this one the next case would start with the
    // widgets of this case still in place.
    world.Step();
  }
}

TEST_F(UiInput, LaterSiblingsAndChildrenCoverEarlierOnes) {
  SceneObject& canvas = AddCanvas("ui", 0);
  Button& panel = AddButton("panel", canvas);
  // A child of the panel at offset zero, so it lies over the panel's middle and wins as the later
  // of the two in the hierarchy.
  AddButton("inside panel", panel.Object(), {0, 0});
  Tap({0, 0});
  EXPECT_EQ(clicks, (std::vector<std::string>{"inside panel"}));

  clicks.clear();
  // A sibling of the panel made after it covers the panel together with its children: the order of
  // siblings counts before depth.
  AddButton("later sibling", canvas);
  Tap({0, 0});
  EXPECT_EQ(clicks, (std::vector<std::string>{"later sibling"}));
}

TEST_F(UiInput, PlainGraphicsBlockWhatLiesUnder) {
  SceneObject& canvas = AddCanvas("ui", 0);
  AddButton("under", canvas);
  SceneObject& cover = world.CreateObject("dim cover", &canvas);
  // An image with no button on it. It has nothing to click, yet hit testing stops at it while
  // raycastTarget is set.
  Image& dim = cover.AddComponent<Image>();
  dim.size = {1920, 1080};
  Tap({0, 0});
  EXPECT_TRUE(clicks.empty()) << "a raycast target over a button swallows the press";

  dim.raycastTarget = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));
}

TEST_F(UiInput, ButtonsThatCannotBePressed) {
  SceneObject& canvas = AddCanvas("ui", 0);
  Button& locked = AddButton("locked", canvas);
  locked.SetInteractable(false);
  Tap({0, 0});
  // Interactable is restored before the button is disabled, so the second tap tests the disabled
  // state alone.
  locked.SetInteractable(true);
  locked.SetEnabled(false);
  Tap({0, 0});
  EXPECT_TRUE(clicks.empty());

  // Made uninteractable between press and release: no click either.
  locked.SetEnabled(true);
  Press({0, 0});
  // The button could be pressed when the press began, so a check made just at the press would let
  // this click through.
  locked.SetInteractable(false);
  Release({0, 0});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiInput, ButtonIsPressedOnlyWhileHeld) {
  Button& button = AddButton("fire", AddCanvas("ui", 0));
  Press({0, 0});
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(world.ui.Pressed(), &button);
  // Let go far from the button: there is no click, but the pressed state must end all the same.
  Release({500, 500});
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(world.ui.Pressed(), nullptr);
}

// A press on a widget is the UI's to its end: the game (a gun aiming at the touch) sees none of
// it. A press beside every widget is the game's.
TEST_F(UiInput, APressOnAWidgetIsTheUisAndAPressBesideItTheGames) {
  AddButton("pause", AddCanvas("hud", 0));
  int gameDowns = 0, gameHeld = 0, gameUps = 0;
  SceneObject& watcher = world.CreateObject("watcher");
  // Stands in for game code: it counts the frames in which the input reports down, held or up,
  // each true adding one.
  struct Watch : Behaviour {
    Watch(int& downs, int& held, int& ups) : downs_(downs), held_(held), ups_(ups) {}
    void Update() override {
      const Input& input = GetWorld().input;
      downs_ += input.Down();
      held_ += input.Held();
      ups_ += input.Up();
    }
    // These refer to locals of the test, while the world is torn down after the test body ends.
    // They may be touched from Update, but not from OnDestroy.
    int &downs_, &held_, &ups_;
  };
  watcher.AddComponent<Watch>(gameDowns, gameHeld, gameUps);
  Press({0, 0});
  EXPECT_TRUE(world.ui.PointerOverUi());
  // One more frame with the pointer held, so that the held state is shown to stay hidden from the
  // game and not just the first frame of the press.
  world.Step();
  Release({0, 0});
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(gameDowns + gameHeld + gameUps, 0);

  Press({500, 300});
  EXPECT_FALSE(world.ui.PointerOverUi());
  Release({500, 300});
  EXPECT_EQ(gameDowns, 1);
  EXPECT_EQ(gameUps, 1);
  EXPECT_EQ(clicks.size(), 1u);
}

// The UI keeps its own list of canvases; one that goes away, or sits under another canvas or an
// inactive object, takes no touch.
TEST_F(UiInput, OnlyTheCanvasesOnShowTakeTouches) {
  SceneObject& popup = AddCanvas("popup", 5);
  AddButton("close", popup);
  SceneObject& hud = AddCanvas("hud", 0);
  AddButton("pause", hud);
  EXPECT_EQ(world.ui.Canvases().size(), 2u);
  // Three taps on the same point, where both buttons lie. The popup, with order 5, takes the
  // first; once it is hidden the HUD takes the second; with the HUD hidden as well the third
  // reaches nothing. Hence two clicks in the end.
  Tap({0, 0});
  popup.SetActive(false);
  Tap({0, 0});
  world.Destroy(popup);
  world.Step();
  EXPECT_EQ(world.ui.Canvases().size(), 1u);
  hud.SetActive(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, (std::vector<std::string>{"close", "pause"}));
}

TEST_F(UiInput, ListenersMayDestroyTheirButton) {
  Button& button = AddButton("close", AddCanvas("ui", 0));
  // Added after the logging listener of AddButton. The object is destroyed while its own click is
  // still being handled, and the click must nevertheless be logged once.
  button.AddListener([this, &button] { world.Destroy(button.Object()); });
  Tap({0, 0});
  world.Step();
  EXPECT_EQ(world.Find("ui/close"), nullptr);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiInput, PressedButtonDestroyedBeforeReleaseIsForgotten) {
  Button& button = AddButton("gone", AddCanvas("ui", 0));
  Press({0, 0});
  world.Destroy(button.Object());
  world.Step();
  // The pointer is still held here. The UI has to drop its pointer to the button when the button
  // goes, or the release would reach a dead object.
  EXPECT_EQ(world.ui.Pressed(), nullptr);
  Release({0, 0});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiInput, SliderFollowsThePointerWhilePressed) {
  SceneObject& canvas = AddCanvas("ui", 0);
  SceneObject& object = world.CreateObject("volume", &canvas);
  object.GetTransform().localPosition = {100, 0, 0};
  // Centred at x = 100 and 400 wide, the slider runs from -100 to 300, and its value is (x + 100)
  // / 400: 200 gives 0.75, while 900 would give 2.5 and is cut to 1.
  object.AddComponent<Image>().size = {400, 40};
  Slider& slider = object.AddComponent<Slider>();
  SceneObject& fillObject = world.CreateObject("fill", &object);
  Image& fill = fillObject.AddComponent<Image>();
  // The fill is a child and so lies over the slider's own image. Taken out of hit testing, it
  // leaves the press to the image beneath.
  fill.raycastTarget = false;
  slider.fill = &fill;
  std::vector<float> changes;
  slider.onValueChanged = [&](float v) { changes.push_back(v); };

  Press({100, 0});  // its centre
  EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
  Press({200, 300});  // dragged far off it vertically, a quarter right
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  Press({900, 0});  // beyond its end
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
  EXPECT_FLOAT_EQ(fill.fillAmount, 1.0f);
  Release({900, 0});
  Press({-500, 0});  // not on the slider: no change
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
  // One entry for each change of value. Neither the release at the end nor the press beside the
  // slider adds one.
  EXPECT_EQ(changes, (std::vector<float>{0.5f, 0.75f, 1.0f}));
}

class UiScrollView : public UiInput {
 protected:
  // A 400 × 300 window at the canvas centre over a list 1000 high with a button at its top.
  UiScrollView() {
    SceneObject& canvas = AddCanvas("ui", 0);
    SceneObject& window = world.CreateObject("window", &canvas);
    window.AddComponent<Image>().size = {400, 300};
    scroll = &window.AddComponent<ScrollView>();
    SceneObject& content = world.CreateObject("content", &window);
    scroll->content = &content.GetTransform();
    scroll->contentHeight = 1000;
    // Comes after the content and its height, from which the place is worked out. 1 is the top of
    // the list and 0 its bottom. The window reaches from -150 to 150, so the content stands at 150
    // at the top and at 150 + (1000 - 300) = 850 at the bottom.
    scroll->SetNormalizedPosition(1.0f);
    AddButton("first item", content, {0, -60});
    AddButton("far item", content, {0, -900});
  }
  float ContentY() const { return scroll->content->localPosition.y; }

  // Not owned: the component belongs to the window object in the world.
  ScrollView* scroll = nullptr;
};

TEST_F(UiScrollView, DragScrollsWithinTheContent) {
  EXPECT_FLOAT_EQ(ContentY(), 150.0f);  // content top at the window's top edge
  // Below the first item, which spans y from 40 to 140, so the drag starts on the window itself.
  Press({0, -100});
  Press({0, 100});  // dragged up 200: the list moves up
  EXPECT_FLOAT_EQ(ContentY(), 350.0f);
  // The pointer is far outside the window by now, but the press still belongs to the list and goes
  // on moving it.
  Press({0, 2000});
  EXPECT_FLOAT_EQ(ContentY(), 150.0f + 700.0f) << "stops at the content's bottom";
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 0.0f);
  Release({0, 2000});
  Press({0, 0});
  Press({0, -5000});
  EXPECT_FLOAT_EQ(ContentY(), 150.0f) << "stops at the content's top";
  Release({0, -5000});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiScrollView, DragStartingOnAButtonScrollsInsteadOfClicking) {
  Tap({0, 90});  // the first item: 150 - 60
  EXPECT_EQ(clicks, (std::vector<std::string>{"first item"}));

  clicks.clear();
  Press({0, 90});
  Press({0, 100});  // within the threshold: still the button's press
  EXPECT_NE(world.ui.Pressed(), scroll);
  // 100 from where the press began, which is past the threshold, so the press passes from the
  // button to the list.
  Press({0, 190});
  EXPECT_EQ(world.ui.Pressed(), scroll);
  // The list moved up with the pointer, so the first item is now at 250 - 60 = 190, right under
  // the release. There is no click because the button lost the press, not because the pointer left
  // it.
  Release({0, 190});
  EXPECT_TRUE(clicks.empty());
  // 150 + (190 - 90): the whole way from the press counts, including the first 10 within the
  // threshold.
  EXPECT_FLOAT_EQ(ContentY(), 250.0f);
}

TEST_F(UiScrollView, ContentOutsideTheWindowCatchesNothing) {
  // "far item" lies 750 below the window's centre, outside its 300-high window.
  Tap({0, 150 - 900});
  EXPECT_TRUE(clicks.empty());
  scroll->SetNormalizedPosition(0.0f);  // now it is in view
  // At the bottom the content stands at 850, which puts the item's centre at -50, inside the
  // window.
  Tap({0, 150 + 700 - 900});
  EXPECT_EQ(clicks, (std::vector<std::string>{"far item"}));
}

TEST_F(UiScrollView, AFlungListCoastsSlowsDownAndStopsAtItsEnd) {
  Press({0, -100});
  for (float y = -80; y <= 0; y += 20)
    Press({0, y});  // a quick flick upwards
  Release({0, 0});
  // Read after the frame of the release, so that what follows is coasting and not the last of the
  // drag.
  const float letGo = ContentY();
  ASSERT_GT(scroll->Velocity(), 0.0f);
  world.Step();
  world.Step();
  const float afterTwo = ContentY();
  EXPECT_GT(afterTwo, letGo) << "the list stopped dead when let go";
  const float speedThen = scroll->Velocity();
  world.Step();
  EXPECT_LT(scroll->Velocity(), speedThen) << "the list does not slow down";
  // The limit of 600 frames turns a list that never stops into a failure instead of a hang. The
  // exact comparison with zero is meant: the speed has to end, not just become small.
  for (int frame = 0; frame < 600 && scroll->Velocity() != 0.0f; ++frame)
    world.Step();
  EXPECT_EQ(scroll->Velocity(), 0.0f);
  EXPECT_LE(ContentY(), 150.0f + 700.0f) << "coasted past the bottom";
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiScrollView, APressCatchesACoastingList) {
  Press({0, -100});
  for (float y = -80; y <= 0; y += 20)
    Press({0, y});
  Release({0, 0});
  Press({0, 0});
  // Measured after the frame of the press. From here the pointer is held still, so any movement
  // would be left over from the fling.
  const float caught = ContentY();
  world.Step();
  world.Step();
  EXPECT_FLOAT_EQ(ContentY(), caught);
  Release({0, 0});
}

TEST_F(UiScrollView, TheWheelScrollsTheListUnderThePointerWithinItsEnds) {
  world.input.InjectPointerMove(world.camera.CanvasToScreen({0, 0}));
  world.input.InjectWheel(-2.0f);  // towards the player: further down the list
  world.Step();
  EXPECT_FLOAT_EQ(ContentY(), 150.0f + 2 * scroll->wheelStep);
  // More notches back than were scrolled down, so the list would pass its top if it were not held
  // there. The pointer has not moved since the first wheel turn.
  world.input.InjectWheel(10.0f);
  world.Step();
  EXPECT_FLOAT_EQ(ContentY(), 150.0f) << "scrolled past the top";
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiScrollView, TheWheelElsewhereOrOnALockedListDoesNothing) {
  // The window ends at x = 200, so the pointer is beside the list.
  world.input.InjectPointerMove(world.camera.CanvasToScreen({700, 0}));
  world.input.InjectWheel(-2.0f);
  world.Step();
  EXPECT_FLOAT_EQ(ContentY(), 150.0f);
  scroll->SetInteractable(false);
  world.input.InjectPointerMove(world.camera.CanvasToScreen({0, 0}));
  world.input.InjectWheel(-2.0f);
  world.Step();
  EXPECT_FLOAT_EQ(ContentY(), 150.0f);
}

}  // namespace
}  // namespace engine
