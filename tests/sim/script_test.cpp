// Scripted play: a script taps through the real game by the widgets' names and says what it saw
// one JSON line a step; a failed expectation ends it with status 1 naming the step; a line that
// is not a step is refused before anything runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "sim/script_player.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Writes small scripts to disk, runs them through the script command and checks its status, its
// JSON lines and its error text. RunScript gathers these three into a ScriptRun; the flushing test
// calls the command directly, because it needs a stream of its own. Status 0 means that the steps
// passed, 1 that a step failed while running, and 2 that the script or an option was refused
// before any step ran. Runs are headless unless a test passes other arguments.
struct ScriptRun {
  int status = 0;
  std::vector<nlohmann::json> lines;
  std::string errors;
};

// The extra arguments replace the default rather than add to it, so a caller that passes its own
// list must repeat --headless or get a window.
ScriptRun RunScript(const fs::path& script, std::vector<std::string> extra = {"--headless"}) {
  std::vector<std::string> args{script.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  std::ostringstream out, err;
  ScriptRun run;
  run.status = RunScriptCommand(args, out, err);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);)
    run.lines.push_back(nlohmann::json::parse(line));
  run.errors = err.str();
  return run;
}

fs::path Write(const std::string& text) {
  const fs::path file = FreshTestFolder() / "test.script";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // path is handed out.
  std::ofstream(file) << text;
  return file;
}

TEST(Script, ANewPlayerTapsFromTheTitleToTheFirstBattle) {
  const ScriptRun run =
      RunScript(fs::path(HOLDLINE_TEST_SCRIPTS) / "new_player_first_battle.script");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_FALSE(run.lines.empty());
  for (const nlohmann::json& line : run.lines)
    EXPECT_TRUE(line["ok"].get<bool>()) << line.dump();
  EXPECT_EQ(run.lines.back()["scene"], "Gameplay");
}

TEST(Script, AFailedExpectationEndsTheRunAndNamesTheStep) {
  const ScriptRun run = RunScript(Write("wait 5.2\nexpect-text Label QUIT\ntap Play\n"));
  EXPECT_EQ(run.status, 1);
  // Two lines for three steps: the wait, then the failed expectation. The tap leaves none.
  ASSERT_EQ(run.lines.size(), 2u) << "the run went on after the failed step";
  const nlohmann::json& failed = run.lines.back();
  EXPECT_FALSE(failed["ok"].get<bool>());
  EXPECT_EQ(failed["line"], 2);
  EXPECT_EQ(failed["step"], "expect-text Label QUIT");
  EXPECT_NE(failed["saw"].get<std::string>().find("\"PLAY\""), std::string::npos);
}

// Records how many lines had been written each time the stream was flushed.
class FlushLog : public std::stringbuf {
 public:
  std::vector<long> linesAtFlush;

 protected:
  // Called when the stream is flushed. It counts the newlines in all the text so far, not just
  // those since the last flush.
  int sync() override {
    const std::string text = str();
    linesAtFlush.push_back(std::count(text.begin(), text.end(), '\n'));
    return 0;
  }
};

TEST(Script, EachLineIsOutAsItsStepEnds) {
  FlushLog log;
  std::ostream out(&log);
  std::ostringstream err;
  ASSERT_EQ(RunScriptCommand({Write("wait 0.1\nwait 0.1\n").string(), "--headless"}, out, err), 0)
      << err.str();
  // Guards the two reads below. Output held back until the end would show 2 at the first flush
  // instead of 1.
  ASSERT_GE(log.linesAtFlush.size(), 2u);
  EXPECT_EQ(log.linesAtFlush[0], 1);
  EXPECT_EQ(log.linesAtFlush[1], 2);
}

TEST(Script, AButtonThatIsNotOnTheScreenFailsTheTap) {
  const ScriptRun run = RunScript(Write("tap buNothing\n"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.lines.back()["saw"].get<std::string>().find("buNothing"), std::string::npos);
}

TEST(Script, ALineThatIsNotAStepIsRefusedBeforeAnythingRuns) {
  const ScriptRun run = RunScript(Write("wait 1\njump around\n"));
  EXPECT_EQ(run.status, 2);
  // The valid first step left no line either, so the whole script is checked before it starts.
  EXPECT_TRUE(run.lines.empty());
  EXPECT_NE(run.errors.find("line 2"), std::string::npos) << run.errors;
}

TEST(Script, BattleStartsInTheBattleOfALevelAndRefusesWhatIsNoLevel) {
  const ScriptRun run =
      RunScript(Write("wait 0.5\nwait-scene Gameplay\n"), {"--headless", "--battle", "3"});
  EXPECT_EQ(run.status, 0) << run.errors;
  // Below the range, above it, not a number, and not a whole number.
  for (const char* level : {"0", "46", "x", "1.5"}) {
    const ScriptRun refused = RunScript(Write("wait 1\n"), {"--headless", "--battle", level});
    EXPECT_EQ(refused.status, 2) << level;
    EXPECT_NE(refused.errors.find("--battle"), std::string::npos) << refused.errors;
  }
}

TEST(Script, TheUiTreeNamesTheVisibleWidgetsWithTheirTextsAndPlaces) {
  const ScriptRun run = RunScript(Write("wait 5.2\nui-tree\n"));
  ASSERT_EQ(run.status, 0) << run.errors;
  // What the step saw is itself JSON text inside a JSON string, so it is parsed a second time.
  const nlohmann::json tree = nlohmann::json::parse(run.lines.back()["saw"].get<std::string>());
  bool play = false;
  for (const nlohmann::json& widget : tree) {
    if (widget["name"] != "Play") continue;
    play = true;
    EXPECT_EQ(widget["kind"], "button");
    const auto rect = widget["rect"];
    // Left edge plus half the width is the button's centre: a left of -2 and a width of 4 give 0,
    // the middle.
    EXPECT_NEAR(rect[0].get<float>() + rect[2].get<float>() / 2, 0.0f, 1.0f);
  }
  // Without this the test would pass on a tree that has no such button.
  EXPECT_TRUE(play);
}

TEST(Script, AWindowedRunPlaysTheStepsAndClosesItself) {
  // The empty list drops --headless, so this run opens a window.
  const ScriptRun run = RunScript(Write("wait 0.3\nexpect-text Label Loading...\n"), {});
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 2u) << run.errors;
}

// A screenshot is drawn at its own size, not the window's: the tap after it still lands.
TEST(Script, ATapAfterAScreenshotLandsWhereTheWindowShowsTheButton) {
  const fs::path picture = FreshTestFolder() / "battle.png";
  // No --headless here, so the tap goes through a real window; the pause popup appearing proves
  // that it landed.
  const ScriptRun run = RunScript(
      Write("wait 1\nscreenshot " + picture.string() + "\ntap buPause\nwait-popup pause\n"),
      {"--battle", "1"});
  EXPECT_EQ(run.status, 0) << run.errors;
  for (const nlohmann::json& line : run.lines)
    EXPECT_TRUE(line["ok"].get<bool>()) << line.dump();
  EXPECT_TRUE(fs::exists(picture));
}

}  // namespace
