// An overlay that captures the pointer hides it from the game but not from the UI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/input.h"
#include "engine/widgets.h"
#include "engine/world.h"

namespace engine {
namespace {

// What the game reads of the pointer this frame, as "down held up" words.
std::string GameView(const Input& input) {
  // The words always join in the order down, held, up, so a test can compare the whole view as one
  // string. A frame in which Down and Held are both true gives "down held", and one in which none
  // of the three is true gives an empty string.
  std::string view;
  auto add = [&](bool on, const char* word) {
    if (!on) return;
    if (!view.empty()) view += ' ';
    view += word;
  };
  add(input.Down(), "down");
  add(input.Held(), "held");
  add(input.Up(), "up");
  return view;
}

// Tap stands for a press and a release that both arrive before the same BeginFrame, while Press
// and Release each feed one half.
enum class Feed { None, Press, Release, Tap };
// Keep leaves the capture flag alone, which is not the same as Give: a capture taken in one frame
// lasts through later Keep frames until a Give.
enum class Capture { Keep, Take, Give };

// One frame: what was fed before it, what the overlay does after the input step (as a UI click
// or a routine would), and what the game reads afterwards.
struct Frame {
  Feed feed;
  Capture capture;
  const char* gameSees;
};

struct CaptureCase {
  const char* label;
  std::vector<Frame> frames;
};

class PointerCapture : public testing::TestWithParam<CaptureCase> {};

// One Input lives through all frames of a case, because the rule under test spans frames: whether
// a release is hidden depends on who owned the press before it.
TEST_P(PointerCapture, TheGameSeesOnlyPressesTheOverlayDoesNotOwn) {
  Input input;
  int frame = 0;
  for (const Frame& f : GetParam().frames) {
    // A Tap passes both conditions, press first, so the two changes reach the input before a
    // single BeginFrame.
    if (f.feed == Feed::Press || f.feed == Feed::Tap) input.InjectPointer({10, 10}, true);
    if (f.feed == Feed::Release || f.feed == Feed::Tap) input.InjectPointer({10, 10}, false);
    input.BeginFrame();
    // The capture changes after BeginFrame and before the view is read. So in the row {kRelease,
    // kGive, ""} the overlay has already let go when the game looks, and the release must still be
    // hidden.
    if (f.capture != Capture::Keep) input.SetPointerCaptured(f.capture == Capture::Take);
    EXPECT_EQ(GameView(input), f.gameSees) << "frame " << frame;
    ++frame;
  }
}

constexpr Feed kNone = Feed::None, kPress = Feed::Press, kRelease = Feed::Release, kTap = Feed::Tap;
constexpr Capture kKeep = Capture::Keep, kTake = Capture::Take, kGive = Capture::Give;

// The lambda at the end turns each label into the test's name. GoogleTest wants such names unique
// and free of spaces, which is why the labels are run together.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerCapture,
    testing::Values(
        CaptureCase{
            "UncapturedPointerShowsAsFed",
            {{kPress, kKeep, "down held"}, {kNone, kKeep, "held"}, {kRelease, kKeep, "up"}}},
        CaptureCase{"ACapturedPressStaysHidden",
                    {{kNone, kTake, ""},
                     {kPress, kKeep, ""},
                     {kNone, kKeep, ""},
                     {kRelease, kKeep, ""},
                     {kNone, kGive, ""},
                     {kPress, kKeep, "down held"}}},
        CaptureCase{"TheReleaseThatClosesTheOverlayIsHidden",
                    {{kNone, kTake, ""},
                     {kPress, kKeep, ""},
                     {kRelease, kGive, ""},
                     {kNone, kKeep, ""},
                     {kPress, kKeep, "down held"}}},
        CaptureCase{"AOneFrameTapThatClosesTheOverlayIsHidden",
                    {{kNone, kTake, ""},
                     {kTap, kGive, ""},
                     {kNone, kKeep, ""},
                     {kTap, kKeep, "down held"},
                     {kNone, kKeep, "up"}}},
        // A tap quicker than a frame is seen whole: down and held, then up, each once.
        CaptureCase{"AOneFrameTapShowsOverTwoFrames",
                    {{kTap, kKeep, "down held"}, {kNone, kKeep, "up"}, {kNone, kKeep, ""}}},
        CaptureCase{"APressHeldWhenTheOverlayLetsGoStaysHiddenToItsEnd",
                    {{kNone, kTake, ""},
                     {kPress, kKeep, ""},
                     {kNone, kGive, ""},
                     {kNone, kKeep, ""},
                     {kRelease, kKeep, ""},
                     {kPress, kKeep, "down held"}}},
        CaptureCase{"ACaptureDuringAPressTheGameSawHidesTheRestOfIt",
                    {{kPress, kKeep, "down held"},
                     {kNone, kTake, ""},
                     {kNone, kGive, ""},
                     {kRelease, kKeep, ""},
                     {kPress, kKeep, "down held"}}},
        CaptureCase{"AnOverlayShownWithoutATouchGivesTheNextPressBack",
                    {{kNone, kTake, ""}, {kNone, kGive, ""}, {kPress, kKeep, "down held"}}}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- Through the world: the UI still clicks ----

// Records the game's view of the pointer in each Update.
class GameProbe : public Behaviour {
 public:
  void Update() override {
    // Frames with nothing to see are left out, so an empty list means that no Update saw the
    // pointer, however many steps ran.
    if (std::string view = GameView(GetWorld().input); !view.empty()) seen.push_back(view);
  }
  std::vector<std::string> seen;
};

class CapturedPointerInTheWorld : public testing::Test {
 protected:
  CapturedPointerInTheWorld() : world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1}) {
    SceneObject& canvas = world.CreateObject("overlay");
    canvas.AddComponent<Canvas>(300);
    SceneObject& button = world.CreateObject("close", &canvas);
    button.AddComponent<Image>().size = {200.0f, 100.0f};
    // The listener gives the pointer back from inside a Step, in the middle of a frame, as the
    // Give rows of the table do.
    button.AddComponent<Button>().AddListener([this] {
      ++clicks;
      world.input.SetPointerCaptured(false);
    });
    world.Step();
  }

  // Takes a point on the canvas and turns it into screen pixels for the input. The default point
  // is the canvas origin, where the button sits. The feed needs a Step after it to take effect.
  void Feed(bool held, Vector2 canvasPoint = {0, 0}) {
    world.input.InjectPointer(world.camera.CanvasToScreen(canvasPoint), held);
  }

  World world;
  // Must stay declared after world, from which it is made. Member initialisers run before the
  // constructor's body, so the game object joins the world ahead of the overlay.
  GameProbe& probe = world.CreateObject("game").AddComponent<GameProbe>();
  int clicks = 0;
};

TEST_F(CapturedPointerInTheWorld, TheOverlaysButtonClicksAndTheGameSeesNoneOfIt) {
  // Both kinds of tap run in the same world, so each pass resets the count and the record and
  // takes the capture again, which the button's click gave up in the pass before.
  for (bool oneFrameTap : {false, true}) {
    SCOPED_TRACE(oneFrameTap ? "tap within one frame" : "press and release in two frames");
    clicks = 0;
    probe.seen.clear();
    world.input.SetPointerCaptured(true);
    Feed(true);
    if (!oneFrameTap) {
      world.Step();
      EXPECT_TRUE(world.input.RawHeld()) << "the UI reads the pointer as fed";
    }
    Feed(false);
    // Two steps, because a tap within one frame is spread over two: down in the first, up in the
    // second. With one step the hidden "up" would go unchecked.
    world.Step();
    world.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(world.input.PointerCaptured());
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(probe.seen.empty()) << probe.seen.front();

    // A touch beside the button is the game's again.
    constexpr Vector2 kBeside{400, 200};
    Feed(true, kBeside);
    world.Step();
    Feed(false, kBeside);
    world.Step();
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"down held", "up"}))
        << "the next touch is the game's again";
  }
}

}  // namespace
}  // namespace engine
