/*
 * Shows a replay in the game's window, with keys to pause, step and change speed. ReplayInAWindow
 * runs the game loop on a scratch folder and builds the viewer once the loop hands it a world.
 * Each picture then calls Frame, which reads the viewer's keys, plays the recorded frames that are
 * due and draws. When the replay is over, the verdict is stored, the last picture is held briefly
 * and the loop is asked to quit; the verdict is printed after that.
 */
#include "sim/replay_viewer.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>

#include "engine/game_loop.h"
#include "engine/input.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "sim/replay.h"

namespace {

constexpr float kSecondsToHoldTheEnd = 2.0f;
// A slow machine falls behind the recording rather than stalling on a backlog.
constexpr int kMostFramesAPicture = 16;
constexpr int kLabelCanvasOrder = 1000;  // above everything the game shows

class ReplayViewer {
 public:
  ReplayViewer(engine::World& world, const BattleRecording& recording)
      : world_(world),
        recording_(recording),
        platform_(TakePlatformInput(world)),
        replay_(world, recording) {
    // Made after replay_ has entered the battle, so the label's objects are not in the world on
    // the way there.
    label_ = &MakeLabel(world);
  }

  // One picture of the window: the player's keys, the recorded frames it is owed, the label.
  void Frame(float seconds) {
    if (platform_) platform_->Poll(controls_);
    controls_.BeginFrame();
    if (controls_.QuitRequested()) {
      // The platform's quit request now reaches controls_ only, so it is handed on to the world.
      world_.input.InjectQuit();
      return;
    }
    ReadTheKeys();
    // The frames owed are stepped unseen and shown once: a picture costs more than a step.
    engine::Renderer* renderer = world_.GetRenderer();
    world_.SetRenderer(nullptr);
    if (replay_.Over()) {
      HoldTheEnd(seconds);
    } else {
      Play(seconds);
    }
    world_.SetRenderer(renderer);
    label_->text = State();
    world_.Draw();
  }

  // Closing the window before the end leaves both texts empty, which gives status 0 and no JSON
  // line.
  int Status() const { return disagreement_.empty() ? 0 : 1; }
  const std::string& Disagreement() const { return disagreement_; }
  const std::string& Json() const { return json_; }

 private:
  // The platform's pointer and keys come to the viewer: the battle gets the recorded ones only.
  static engine::InputSource* TakePlatformInput(engine::World& world) {
    engine::InputSource* source = world.GetInputSource();
    world.SetInputSource(nullptr);
    return source;
  }

  static engine::Text& MakeLabel(engine::World& world) {
    engine::SceneObject& canvas = world.CreateObject("ReplayLabel");
    canvas.KeepAcrossScenes();
    canvas.AddComponent<engine::Canvas>(kLabelCanvasOrder);
    // A dark strip under the HUD's top bar, so the line reads over any scene.
    engine::SceneObject& strip = world.CreateObject("ReplayStrip", &canvas);
    strip.GetTransform().localPosition = {0.0f, 370.0f, 0.0f};
    auto& shade = strip.AddComponent<engine::Image>();
    shade.size = {1200.0f, 52.0f};
    shade.color = {0.0f, 0.0f, 0.0f, 0.55f};
    // The strip must not catch recorded taps that fall on it, or the replayed battle would miss
    // them.
    shade.raycastTarget = false;
    engine::SceneObject& line = world.CreateObject("txtReplay", &strip);
    auto& text = line.AddComponent<engine::Text>("", 30.0f);
    text.size = {1180.0f, 44.0f};
    text.bold = true;
    text.outlineWidth = 3.0f;
    return text;
  }

  void ReadTheKeys() {
    using engine::Key;
    if (controls_.KeyDown(Key::Space)) paused_ = !paused_;
    for (auto [key, speed] : {std::pair{Key::Digit1, 1}, {Key::Digit2, 2}, {Key::Digit4, 4}})
      if (controls_.KeyDown(key)) speed_ = speed;
    // Worked out anew for each picture, so one press steps one frame.
    stepOnce_ = paused_ && controls_.KeyDown(Key::Period);
  }

  // Steps the recorded frames the real time owes.
  void Play(float seconds) {
    if (paused_) {
      // Dropping the debt keeps the battle from jumping ahead on resuming.
      owed_ = 0.0f;
      if (stepOnce_) replay_.StepOne();
      return;
    }
    // A picture of 0.05 s at speed 2 owes 0.1 s: three frames of 0.03 s are played and about 0.01
    // s is carried over.
    owed_ += seconds * static_cast<float>(speed_);
    int frames = 0;
    while (!replay_.Over() && frames < kMostFramesAPicture && owed_ >= replay_.NextStep()) {
      owed_ -= replay_.NextStep();
      replay_.StepOne();
      ++frames;
    }
    // With 0.5 s owed and frames of 0.02 s, 16 frames play 0.32 s and the other 0.18 s is
    // forgotten.
    if (frames == kMostFramesAPicture) owed_ = 0.0f;
  }

  void HoldTheEnd(float seconds) {
    // An empty json_ marks the first call after the end, so the result is read just once.
    if (json_.empty()) {
      const ReplayResult& result = replay_.Result();
      json_ = result.battle.ToJson();
      // The `::` is needed because the member of the same name hides the free function.
      disagreement_ = ::Disagreement(result, recording_);
    }
    heldFor_ += seconds;
    if (heldFor_ >= kSecondsToHoldTheEnd) world_.input.InjectQuit();
  }

  std::string State() const {
    std::ostringstream line;
    line << "REPLAY  frame " << replay_.FramesPlayed() << " / " << replay_.FramesTotal() << "   ";
    if (replay_.Over()) {
      line << (disagreement_.empty() ? "the end" : "strays from the recording");
    } else if (paused_) {
      line << "paused  (Space: play   .: one frame)";
    } else {
      line << "x" << speed_ << "  (Space: pause   1 2 4: speed)";
    }
    return line.str();
  }

  engine::World& world_;
  const BattleRecording& recording_;
  // Must stay declared before replay_: members are built in this order, and BattleReplay's
  // constructor already steps the world, which must not hear the platform by then.
  engine::InputSource* platform_;
  engine::Input controls_;
  BattleReplay replay_;
  engine::Text* label_ = nullptr;
  bool paused_ = false, stepOnce_ = false;
  int speed_ = 1;
  float owed_ = 0.0f, heldFor_ = 0.0f;
  std::string json_, disagreement_;
};

}  // namespace

int ReplayInAWindow(const BattleRecording& recording, std::ostream& out, std::ostream& err) {
  const ScratchReplayFolder folder(recording);
  engine::GameOptions options;
  options.dataDir = folder.Path().string();
  options.windowWidth = recording.screenWidth;
  options.windowHeight = recording.screenHeight;
  // The viewer needs the world that RunGame provides, so it starts empty; runFrame dereferences it
  // and may run only after the setup callback has filled it.
  std::optional<ReplayViewer> viewer;
  options.runFrame = [&viewer](engine::World&, float seconds) { viewer->Frame(seconds); };
  const int shown =
      engine::RunGame(options, [&](engine::World& world) { viewer.emplace(world, recording); });
  // RunGame's own failure status is passed on; a run that ends with 0 but never built the viewer
  // gives 1.
  if (shown != 0 || !viewer) return shown != 0 ? shown : 1;
  const int status = viewer->Status();
  if (!viewer->Json().empty()) out << viewer->Json() << "\n";
  if (status != 0) err << viewer->Disagreement() << "\n";
  viewer.reset();
  return status;
}
