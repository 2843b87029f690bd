/*
 * Runs a text script against the game, headless or in a window, and writes a JSON line as each
 * step ends. RunScriptCommand reads the arguments, ParseScript turns the file into steps, and a
 * ScriptPlayer works through them, its Advance called once a frame by the headless loop or by
 * ScriptDriver. Advance lets Start begin a step; one that needs time leaves its state in wait_,
 * timeLeft_ and framesLeft_, which Continue takes up on later frames. Steps end in Report, the one
 * place that moves next_ on and clears wait_.
 */
#include "sim/script_player.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include "battle/scene/level_templates.h"
#include "engine/behaviour.h"
#include "engine/files.h"
#include "engine/game_loop.h"
#include "engine/screenshot.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "game/holdline_game.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/popups/waking_buttons.h"

namespace {

// Seconds of real frame time that wait-scene and wait-popup may use up before the step fails.
constexpr float kLongestWait = 10.0f;
constexpr std::size_t kMaxScriptBytes = 1 << 20;

// Depth first, a parent before its children and siblings in order: this is the order in which "tap
// NAME N" counts. An inactive object cuts off its whole subtree.
void Collect(engine::Transform& t, const std::string& name,
             std::vector<engine::SceneObject*>& out) {
  engine::SceneObject& object = t.Object();
  if (!object.ActiveInHierarchy()) return;
  if (object.Name() == name) out.push_back(&object);
  for (int i = 0; i < t.ChildCount(); ++i)
    Collect(t.GetChild(i), name, out);
}

std::vector<engine::SceneObject*> Named(engine::World& world, const std::string& name) {
  std::vector<engine::SceneObject*> found;
  for (engine::Transform* root : world.Roots())
    Collect(*root, name, found);
  return found;
}

// The whole word has to be a number: for "12px" stof stops after 2 of 4 characters, so the result
// is empty. Words that stof throws on, such as "Play" or a value out of range, end up empty too.
std::optional<float> Number(const std::string& word) {
  try {
    std::size_t used = 0;
    const float value = std::stof(word, &used);
    if (used == word.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// Joins the words with single spaces, so the script's own spacing is lost. From word 2,
// "expect-text Title Level   3" gives "Level 3".
std::string Rest(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i)
    text += (i > from ? " " : "") + words[i];
  return text;
}

// An object is listed when it has a button or a non-empty text, and also a Graphic, which supplies
// the size. Objects left out still have their children walked. The rectangle is corner, then size:
// a centre of (100, 50) and a size of 200 by 80 give 100 - 100 = 0 and 50 - 40 = 10, so [0, 10,
// 200, 80].
void UiTree(engine::Transform& t, nlohmann::json& out) {
  engine::SceneObject& object = t.Object();
  if (!object.ActiveInHierarchy()) return;
  const auto* button = object.GetComponent<engine::Button>();
  const auto* text = object.GetComponent<engine::Text>();
  const auto* graphic = object.GetComponent<engine::Graphic>();
  if ((button || (text && !text->text.empty())) && graphic) {
    const engine::Vector2 center = engine::CanvasCenterOf(object);
    out.push_back({{"name", object.Name()},
                   {"kind", button ? "button" : "text"},
                   {"text", text ? text->text : ""},
                   {"rect",
                    {center.x - graphic->size.x / 2, center.y - graphic->size.y / 2,
                     graphic->size.x, graphic->size.y}}});
  }
  for (int i = 0; i < t.ChildCount(); ++i)
    UiTree(t.GetChild(i), out);
}

}  // namespace

std::string UiTreeJson(engine::World& world) {
  nlohmann::json widgets = nlohmann::json::array();
  for (engine::Transform* root : world.Roots())
    UiTree(*root, widgets);
  return widgets.dump();
}

std::vector<ScriptStep> ParseScript(const std::string& text, std::string& error) {
  // Each number is the least count of words after the verb; further words are let through here,
  // which is how expect-text takes a text of several words.
  static const std::vector<std::pair<std::string, std::size_t>> kSteps = {
      {"tap", 1},        {"hold", 3},        {"wait", 1},       {"wait-scene", 1},
      {"wait-popup", 1}, {"expect-text", 2}, {"screenshot", 1}, {"ui-tree", 0}};
  std::vector<ScriptStep> steps;
  std::istringstream lines(text);
  std::string line;
  // The count goes up for blank and comment lines too, so a step's number matches the line in the
  // file.
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream in(line);
    ScriptStep step{number, line, {}};
    for (std::string word; in >> word;)
      step.words.push_back(word);
    if (step.words.empty() || step.words[0].starts_with("#")) continue;
    bool known = false;
    for (const auto& [name, least] : kSteps)
      known |= step.words[0] == name && step.words.size() - 1 >= least;
    // One bad line drops the steps read so far. The caller tells this from a script with no steps
    // by the error text, which is left untouched in the latter case.
    if (!known) {
      error = "line " + std::to_string(number) + " is not a step: " + line;
      return {};
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

ScriptPlayer::ScriptPlayer(engine::World& world, std::vector<ScriptStep> steps, std::ostream& out)
    : world_(world), steps_(std::move(steps)), out_(out) {}

// Ends the step under way. It reads steps_[next_] before moving on, so it must be called exactly
// once per step; a second call would report the following step or run past the end.
void ScriptPlayer::Report(bool ok, const std::string& detail) {
  const ScriptStep& step = steps_[next_];
  nlohmann::ordered_json line;
  line["line"] = step.line;
  line["step"] = step.text;
  line["ok"] = ok;
  line["scene"] = world_.ActiveSceneName();
  if (!detail.empty()) line["saw"] = detail;
  // Flushed, so that a reader on a pipe follows the run as it goes rather than when it ends.
  out_ << line.dump() << "\n" << std::flush;
  if (!ok) {
    status_ = 1;
    done_ = true;
  }
  ++next_;
  wait_ = Wait::none;
}

// True asks the caller to run another frame and call again. After the last step it takes one more
// pass through the loop to find no step left and set done_.
bool ScriptPlayer::Advance() {
  if (done_) return false;
  if (wait_ != Wait::none) {
    // A step that waited and has now ended leaves the next one to the next call, so the game runs
    // a frame in between. Without that frame a tap's release could be overwritten by the next
    // press before the game had run with it. If Continue is false, wait_ is still set and the loop
    // below is skipped.
    if (Continue()) return !done_;
  }
  // Steps that finish at once, such as expect-text followed by ui-tree, all run within the same
  // frame and see the same state of the world.
  while (!done_ && wait_ == Wait::none) {
    if (next_ >= steps_.size()) {
      done_ = true;
      return false;
    }
    if (!Start(steps_[next_])) break;
  }
  return !done_;
}

// Begins a step; true when it is over at once (the next one may begin in the same frame).
bool ScriptPlayer::Start(const ScriptStep& step) {
  const std::vector<std::string>& w = step.words;
  const std::string& verb = w[0];
  TheUiManager* ui = TheUiManager::Instance;
  if (verb == "tap" || verb == "hold") {
    engine::Vector2 point;
    const std::optional<float> x = w.size() > 2 ? Number(w[1]) : std::nullopt;
    const std::optional<float> y = w.size() > 2 ? Number(w[2]) : std::nullopt;
    // Two numbers make a point, otherwise the first word is a name: "tap 100 200" is a point, "tap
    // Play 2" is the second active button called Play. For hold, the seconds are the fourth word
    // either way.
    if (x && y && (verb == "hold" || w.size() == 3)) {
      point = {*x, *y};
    } else {
      const std::vector<engine::SceneObject*> found = Named(world_, w[1]);
      std::vector<engine::SceneObject*> buttons;
      for (engine::SceneObject* object : found)
        if (object->GetComponent<engine::Button>()) buttons.push_back(object);
      // Counts from 1 among the buttons only, not among other objects of that name. A third word
      // that is not a number counts as 1.
      const std::size_t n = w.size() > 2 ? static_cast<std::size_t>(Number(w[2]).value_or(1)) : 1;
      if (n < 1 || n > buttons.size()) {
        Report(false, "no button \"" + w[1] + "\" number " + std::to_string(n) + " on the screen");
        return true;
      }
      point = engine::CanvasCenterOf(*buttons[n - 1]);
    }
    // Both kinds of target are in canvas units up to here, and the camera turns them into the
    // screen position the input takes.
    world_.input.InjectPointer(world_.camera.CanvasToScreen(point), true);
    wait_ = Wait::release;
    std::ostringstream where;
    where << "(" << point.x << ", " << point.y << ")";
    waitFor_ = where.str();
    timeLeft_ = verb == "hold" ? Number(w[3]).value_or(0.0f) : 0.0f;
    // Makes the first Continue return without counting time, so even a tap stays down for two
    // frames of the game before it is released.
    framesLeft_ = 1;
    return false;
  }
  if (verb == "wait") {
    wait_ = Wait::frames;
    // The first check comes on the next call, so "wait 0" still lets a frame pass. A word that is
    // not a number waits as 0.
    timeLeft_ = Number(w[1]).value_or(0.0f);
    return false;
  }
  if (verb == "wait-scene" || verb == "wait-popup") {
    wait_ = verb == "wait-scene" ? Wait::scene : Wait::popup;
    waitFor_ = w[1];
    timeLeft_ = kLongestWait;
    // Checked right away, so a scene or popup that is already up costs no frame.
    return Continue();
  }
  if (verb == "expect-text") {
    const std::string expected = Rest(w, 2);
    // The first object of that name with a text of its own or in a child decides the step, by
    // exact comparison. Later ones are not looked at, even if they would match; objects without
    // any text are passed over.
    for (engine::SceneObject* object : Named(world_, w[1])) {
      const auto* text = object->GetComponent<engine::Text>();
      if (!text) text = object->GetComponentInChildren<engine::Text>();
      if (!text) continue;
      if (text->text == expected) {
        Report(true, text->text);
      } else {
        Report(false, "expect-text " + w[1] + ": expected \"" + expected + "\", saw \"" +
                          text->text + "\"");
      }
      return true;
    }
    Report(false, "expect-text " + w[1] + ": no such text on the screen");
    return true;
  }
  if (verb == "screenshot") {
    // The picture is drawn at a size of its own, which fits the camera to it: the window's
    // camera is put back, or the next tap would be placed for the picture.
    const engine::Camera window = world_.camera;
    std::string error;
    const bool saved = engine::SaveScreenshot(world_, w[1], 1920, 1080, &error);
    world_.camera = window;
    Report(saved, saved ? w[1] : error);
    return true;
  }
  if (verb == "ui-tree") {
    Report(true, UiTreeJson(world_));
    return true;
  }
  (void)ui;
  Report(false, "unknown step");
  return true;
}

// Carries on the step under way; true when it ended this frame.
bool ScriptPlayer::Continue() {
  const float dt = world_.time.RealDelta();
  TheUiManager* ui = TheUiManager::Instance;
  switch (wait_) {
    case Wait::none:
      return true;
    case Wait::frames:
      timeLeft_ -= dt;
      if (timeLeft_ > 0.0f) return false;
      Report(true, "");
      return true;
    case Wait::release:
      // While framesLeft_ is above 0 the second half is not evaluated, so timeLeft_ stays as it
      // is. For a hold of 1 s at 0.25 s a frame, the first call only uses up the frame, the next
      // three leave 0.75, 0.5 and 0.25, and the fifth reaches 0 and lets go.
      if (framesLeft_-- > 0 || (timeLeft_ -= dt) > 0.0f) return false;
      world_.input.InjectPointer(world_.input.ScreenPosition(), false);
      Report(true, waitFor_);
      return true;
    case Wait::scene:
    case Wait::popup: {
      bool reached = false;
      if (wait_ == Wait::scene) {
        // The name alone is not enough: the manager has to exist and must have finished its scene
        // change, or the next tap could land during the change.
        reached = world_.ActiveSceneName() == waitFor_ && ui && !ui->bLoadingScene;
      } else {
        TheUiManagerEnums::POP_UP popup;
        // Shown, with its buttons awake: a person waits until the popup can be used.
        reached = ui && TryParse(waitFor_, popup) && ui->isShowing(popup) &&
                  AwakeToPresses(ui->PopupObject(popup));
      }
      if (reached) {
        Report(true, "");
        return true;
      }
      // Time is taken off only after the check, so a target reached on the very last frame still
      // passes. A popup name that TryParse does not know is never reached and fails here at the
      // limit.
      timeLeft_ -= dt;
      if (timeLeft_ <= 0.0f) {
        Report(false,
               "waited " + std::to_string(static_cast<int>(kLongestWait)) + " s for " + waitFor_);
        return true;
      }
      return false;
    }
  }
  return true;
}

namespace {

// Drives the script from inside the game's own loop, one step of it a frame, and closes the
// window when it has ended.
class ScriptDriver final : public engine::Behaviour {
 public:
  ScriptDriver(std::vector<ScriptStep> steps, std::ostream& out, int& status)
      : steps_(std::move(steps)), out_(out), status_(status) {}
  // The steps are moved into the player here, and Update uses player_ without a check, so Awake
  // has to run first.
  void Awake() override { player_.emplace(GetWorld(), std::move(steps_), out_); }
  void Update() override {
    if (player_->Advance()) return;
    // Written through the reference to the local in PlayInAWindow, which lives until RunGame has
    // returned.
    status_ = player_->Status();
    GetWorld().input.InjectQuit();
  }

 private:
  std::vector<ScriptStep> steps_;
  std::ostream& out_;
  int& status_;
  std::optional<ScriptPlayer> player_;
};

int PlayInAWindow(std::vector<ScriptStep> steps, const std::string& dataDir,
                  const HoldlineStart& start, std::ostream& out) {
  engine::GameOptions options;
  options.dataDir = dataDir;
  int status = 0;
  const int shown = engine::RunGame(options, [&](engine::World& world) {
    StartHoldline(world, start);
    engine::SceneObject& driver = world.CreateObject("ScriptDriver");
    // Scripts walk through scene changes, and the driver has to outlive them to carry on.
    driver.KeepAcrossScenes();
    // The steps are moved out of the capture, so this set-up serves a single call.
    driver.AddComponent<ScriptDriver>(std::move(steps), out, status);
  });
  // A failure of the window run itself goes before the script's own status.
  return shown != 0 ? shown : status;
}

}  // namespace

int RunScriptCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string file, dataDir;
  bool headless = false;
  HoldlineStart start;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--headless") {
      headless = true;
    } else if (args[i] == "--data-dir" && i + 1 < args.size()) {
      dataDir = args[++i];
    } else if (args[i] == "--battle" && i + 1 < args.size()) {
      // Straight into the battle of a level, as the game's development start does.
      const std::string& text = args[++i];
      int level = 0;
      // The whole text has to be used up: for "3x" the parse stops at the x, end is short of the
      // text's end, and the option is refused.
      const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), level);
      if (failure != std::errc() || end != text.data() + text.size() || level < 1 ||
          level > kLevelCount) {
        err << "holdline script: --battle is a level, 1 to " << kLevelCount << ", not \"" << text
            << "\"\n";
        return 2;
      }
      start.scene = "Gameplay";
      start.level = level;
    } else if (file.empty() && !args[i].starts_with("--")) {
      // Only the first bare word is the file; a second one, or an option missing its value, falls
      // through to the error below.
      file = args[i];
    } else {
      err << "holdline script: unexpected \"" << args[i] << "\"\n";
      return 2;
    }
  }
  if (file.empty()) {
    err << "holdline script: which script? holdline script FILE [--headless] [--data-dir DIR] "
           "[--battle LEVEL]\n";
    return 2;
  }
  std::string error;
  const std::optional<std::string> text = engine::ReadWholeFile(file, kMaxScriptBytes, error);
  std::vector<ScriptStep> steps = text ? ParseScript(*text, error) : std::vector<ScriptStep>{};
  if (!text || steps.empty()) {
    err << "holdline script: " << (error.empty() ? "the script has no step" : error) << "\n";
    return 2;
  }
  if (!headless) return PlayInAWindow(std::move(steps), dataDir, start, out);
  std::optional<std::filesystem::path> scratch;
  // Only the headless run makes a scratch folder; the window run passes an empty folder name on to
  // the engine's options.
  if (dataDir.empty()) {
    scratch = engine::MakeScratchFolder("holdline-script");
    if (!scratch) {
      err << "holdline script: no temporary data folder\n";
      return 2;
    }
  }
  int status = 0;
  {
    // The inner block closes the world before its scratch folder is removed below.
    engine::World world(
        engine::WorldOptions{{}, dataDir.empty() ? *scratch : std::filesystem::path(dataDir), 1});
    world.log.SetEcho(false);
    if (!world.dataFolderLock.Owned()) {
      err << "holdline script: " << world.dataFolderLock.Problem() << "\n";
      return 1;
    }
    StartHoldline(world, start);
    ScriptPlayer player(world, std::move(steps), out);
    // The script acts between frames, so a press injected by Advance is there for the Step that
    // follows.
    while (player.Advance())
      world.Step();
    status = player.Status();
  }
  if (scratch) {
    std::error_code ignored;
    std::filesystem::remove_all(*scratch, ignored);
  }
  return status;
}
