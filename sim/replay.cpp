/*
 * Plays a recorded battle again in a fresh world and checks it against the recording.
 * ScratchReplayFolder writes the recorded player's save, a world is opened on that folder, and
 * BattleReplay's constructor steps it as far as the battle scene. StepOne then plays one recorded
 * frame per call and compares the fingerprints taken by the new battle's own recorder. Result and
 * Disagreement give the verdict once Over is true. BattleReplay keeps references to the world and
 * the recording, so both must outlive it.
 */
#include "sim/replay.h"

#include <ostream>
#include <sstream>

#include "battle/battle_recorder.h"
#include "battle/gameplay_scene.h"
#include "battle/main_code_gameplay.h"
#include "core/save_crypto.h"
#include "core/save_file.h"
#include "core/save_xml.h"
#include "core/the_data_manager.h"
#include "engine/files.h"
#include "engine/world.h"
#include "game/holdline_game.h"
#include "menus/popups/the_ui_manager.h"
#include "sim/battle_readout.h"
#include "sim/replay_viewer.h"

namespace {

namespace fs = std::filesystem;
using Frame = BattleRecording::Frame;

constexpr float kSecondsToReachTheBattle = 10.0f;

// The data folder of the replay: the recorded player's save, and a game that has started before.
void PrepareDataFolder(const fs::path& folder, const BattleRecording& recording) {
  // The record is parsed and encoded afresh, so a damaged one throws here, before a world is
  // opened on the folder.
  std::string error;
  const std::optional<ThePlayerData> player = PlayerDataFromXml(recording.playerXml, error);
  if (!player) throw std::runtime_error("its player record is damaged: " + error);
  if (!engine::WriteFileAtomically(
          SaveFilePath(folder), EncodeSaveFile(*player, TheEncryptionManager::KEY_FOR_ENCRYPTION()),
          error))
    throw std::runtime_error(error);
}

// Steps the game into the battle the way the recording entered it, and stops on the frame the
// battle scene was built.
void EnterTheBattle(engine::World& world, const BattleRecording& recording) {
  const int frames = static_cast<int>(kSecondsToReachTheBattle / world.time.FixedStep());
  // The condition is tested before each step, so a state already reached costs none. Each call has
  // its own budget: a fixed step of 0.02 s would allow 500 steps.
  auto stepUntil = [&](auto done) {
    for (int i = 0; i < frames && !done(); ++i)
      world.Step();
    if (!done()) throw std::runtime_error("the battle could not be reached");
  };
  stepUntil([] { return TheDataManager::Instance && TheDataManager::Instance->HasStarted(); });
  TheUiManager& ui = *TheUiManager::Instance;
  if (recording.throughTheMenus) {
    ui.LoadScene(TheUiManagerEnums::SCENE::Gameplay);
  } else {
    // This way bypasses the UI manager's own LoadScene, so its current scene is set by hand.
    ui.CURRENT_SCENE = TheUiManagerEnums::SCENE::Gameplay;
    world.LoadScene(kGameplayScene);
  }
  stepUntil([] { return MainCode_Gameplay::Instance != nullptr; });
}

// Feeds one recorded frame's pointer and keys, as the platform fed them.
void Feed(engine::World& world, const Frame& frame, std::uint8_t& keysHeld) {
  engine::Input& input = world.input;
  const engine::Vector2 at{frame.x, frame.y};
  // A frame may hold both flags; down goes first, so a tap within one frame arrives as press, then
  // release.
  if (frame.flags & Frame::down) input.InjectPointer(at, true);
  if (frame.flags & Frame::up) input.InjectPointer(at, false);
  if (!(frame.flags & (Frame::down | Frame::up))) input.InjectPointerMove(at);
  // A flag means a press, which lasts until the next frame. Space flagged in frames 5 and 6 is
  // pressed in 5, released and pressed again in 6, and released in 7.
  for (auto [flag, key] :
       {std::pair{Frame::space, engine::Key::Space}, std::pair{Frame::back, engine::Key::Back}}) {
    if (keysHeld & flag) input.InjectKey(key, false);
    if (frame.flags & flag) input.InjectKey(key, true);
  }
  keysHeld = frame.flags & (Frame::space | Frame::back);
}

}  // namespace

// Leaves the world where the battle scene has just been built, with no recorded frame fed yet.
// Throws when the battle is not reached in time.
BattleReplay::BattleReplay(engine::World& world, const BattleRecording& recording)
    : world_(world), recording_(recording) {
  world.log.SetEcho(false);
  world.camera.SetScreenSize(recording.screenWidth, recording.screenHeight);
  world.preferences.SetInt(TheDataManager::kFirstTimeKey, 1);
  StartHoldline(world);
  const std::uint32_t seed = recording.seed;
  // Registered before EnterTheBattle asks for the scene, so that the battle is built from the
  // recorded seed.
  world.RegisterScene(kGameplayScene, [seed](engine::World& w) {
    BuildGameplayScene(w, BattleStart{seed, false});
  });
  EnterTheBattle(world, recording);
  twin_ = world.Find("BattleRecorder")->GetComponent<BattleRecorder>();
  tally_.emplace();
}

// The optional is tested for holding a value, so a divergence at frame 0 counts too.
bool BattleReplay::Over() const {
  return next_ >= recording_.frames.size() || result_.divergedAt;
}

// Zero means that nothing is left, not a free step: callers must ask Over first.
float BattleReplay::NextStep() const {
  return Over() ? 0.0f : recording_.frames[next_].dt;
}

// The replayed battle records itself the same way; its fingerprints must be the recording's.
void BattleReplay::StepOne() {
  if (Over()) return;
  const Frame& frame = recording_.frames[next_++];
  Feed(world_, frame, keysHeld_);
  world_.Step(frame.dt);
  const std::vector<BattleRecording::Check>& seen = twin_->Recording().checks;
  // Checks are paired by index, at most one per step. With check_ at 2, the comparison waits until
  // the twin holds three.
  if (check_ < recording_.checks.size() && seen.size() > check_) {
    if (!seen[check_].SameState(recording_.checks[check_])) {
      // This is the frame of the failed check; the battle may have strayed earlier, after the last
      // check that matched.
      result_.divergedAt = seen[check_].frame;
      result_.expected = recording_.checks[check_].Fingerprint();
      result_.seen = seen[check_].Fingerprint();
    }
    ++check_;
  }
}

// Reads the world as it stands now and keeps what StepOne noted about a divergence. The reference
// points into this object and ends with it.
const ReplayResult& BattleReplay::Result() {
  SimulationResult& battle = result_.battle;
  battle.level = recording_.level;
  battle.difficulty = recording_.difficulty;
  battle.seed = recording_.seed;
  ReadTheBattle(world_, battle);
  battle.zombiesReleased = tally_->released;
  battle.zombiesKilled = tally_->killed;
  battle.shots = tally_->shots;
  battle.supportsUsed = tally_->supports;
  return result_;
}

// A divergence is reported first, as the ending means little after it. Without one,
// recording.outcome must be set.
std::string Disagreement(const ReplayResult& replay, const BattleRecording& recording) {
  if (replay.divergedAt) {
    std::ostringstream why;
    why << "The replay strays from the recording at frame " << *replay.divergedAt << " (\""
        << replay.seen << "\" where the recording has \"" << replay.expected
        << "\"): this build plays the rules differently.";
    return why.str();
  }
  const BattleRecording::Outcome& seen = *recording.outcome;
  // An abandoned recording agrees with a replay that reads "timeout", provided kills and shots
  // match too. The message below still prints the recording's own word.
  const std::string result = seen.result == "abandoned" ? "timeout" : seen.result;
  const SimulationResult& battle = replay.battle;
  if (battle.result == result && battle.zombiesKilled == seen.kills && battle.shots == seen.shots)
    return {};
  std::ostringstream why;
  why << "The replay ends differently from the recording (" << seen.result << ", " << seen.kills
      << " kills, " << seen.shots << " shots).";
  return why.str();
}

ScratchReplayFolder::ScratchReplayFolder(const BattleRecording& recording) {
  const std::optional<fs::path> folder = engine::MakeScratchFolder("holdline-replay");
  if (!folder) throw std::runtime_error("no temporary data folder");
  path_ = *folder;
  try {
    PrepareDataFolder(path_, recording);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the folder is removed
    // here.
    Remove();
    throw;
  }
}

ScratchReplayFolder::~ScratchReplayFolder() {
  Remove();
}

void ScratchReplayFolder::Remove() {
  // A failed removal is ignored: this runs in the destructor and while another exception is being
  // passed on.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

ReplayResult ReplayBattle(const BattleRecording& recording) {
  // Locals are destroyed in reverse order, so the folder goes only after the replay and the world.
  const ScratchReplayFolder folder(recording);
  engine::World world(engine::WorldOptions{{}, folder.Path(), 1});
  BattleReplay replay(world, recording);
  while (!replay.Over())
    replay.StepOne();
  return replay.Result();
}

int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string file;
  bool headless = false;
  // The file and the flag may come in either order; a second file name is refused.
  for (const std::string& word : args) {
    if (word == "--headless") {
      headless = true;
    } else if (file.empty() && !word.starts_with("--")) {
      file = word;
    } else {
      err << "holdline replay: unexpected \"" << word << "\"\n";
      return 2;
    }
  }
  if (file.empty()) {
    err << "holdline replay: usage: holdline replay FILE [--headless]\n";
    return 2;
  }
  std::string error;
  const std::optional<BattleRecording> recording = BattleRecording::Load(file, error);
  if (!recording) {
    err << error << "\n";
    return 1;
  }
  try {
    if (!headless) return ReplayInAWindow(*recording, out, err);
    const ReplayResult replay = ReplayBattle(*recording);
    // The JSON goes out before the verdict, so a straying replay still prints its result.
    out << replay.battle.ToJson() << "\n";
    if (const std::string why = Disagreement(replay, *recording); !why.empty()) {
      err << why << "\n";
      return 1;
    }
  } catch (const std::exception& fault) {
    // Faults from preparing the folder or entering the battle end here; their messages carry no
    // full stop because this line adds it.
    err << "The file cannot be replayed: " << fault.what() << ".\n";
    return 1;
  }
  return 0;
}
