#pragma once

// Scripted play: a small text script run against the real game, one step a line, tapping what a
// player taps by the names of the scene's widgets.
//
//   tap NAME [N]          the N-th (from 1) active button of that name, at its middle
//   tap X Y               a point of the 1920x1080 reference canvas (origin at the centre, y up)
//   hold X Y SECONDS      the pointer held there that long
//   wait SECONDS          real seconds
//   wait-scene NAME       until that scene is up and no scene change is under way (10 s at most)
//   wait-popup NAME       until that popup shows (10 s at most)
//   expect-text NAME TEXT the text of the object of that name (or its first text child)
//   screenshot PATH       a picture of the screen
//   ui-tree               the visible widgets as one JSON line
//
// Blank lines and lines starting with # are skipped. Each step prints one JSON line with what
// it saw; the first step that fails ends the run with status 1, its line naming the step.

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class World;
}

struct ScriptStep {
  int line = 0;  // in the script file, from 1
  std::string text;
  std::vector<std::string> words;
};

// The steps of a script's text; a line that is not a step is an error naming it.
std::vector<ScriptStep> ParseScript(const std::string& text, std::string& error);

// Plays the steps in a world that is running the game, one frame at a time, writing a JSON line a
// step to `out`. Returns 0 when every step passed, 1 at the first that did not.
class ScriptPlayer {
 public:
  ScriptPlayer(engine::World& world, std::vector<ScriptStep> steps, std::ostream& out);

  // One frame's worth of the script; false once it has ended.
  bool Advance();
  int Status() const { return status_; }

 private:
  struct Running;
  bool Start(const ScriptStep& step);
  bool Continue();
  void Report(bool ok, const std::string& detail);

  engine::World& world_;
  std::vector<ScriptStep> steps_;
  std::ostream& out_;
  std::size_t next_ = 0;
  int status_ = 0;
  // The step under way: what it waits for.
  enum class Wait { none, frames, scene, popup, release } wait_ = Wait::none;
  int framesLeft_ = 0;
  std::string waitFor_;
  float timeLeft_ = 0.0f;
  bool done_ = false;
};

// The visible widgets of the world's UI as a JSON array: name, kind, text, canvas rectangle.
std::string UiTreeJson(engine::World& world);

// `holdline script FILE [--headless] [--data-dir DIR]`; status 0, 1 for a failed step, 2 for a
// bad option or an unreadable script.
int RunScriptCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
