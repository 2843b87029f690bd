#include "sim/replay.h"

#include <ostream>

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

namespace {

namespace fs = std::filesystem;
using Frame = BattleRecording::Frame;

constexpr float kSecondsToReachTheBattle = 10.0f;
constexpr std::size_t kMaxRecordingBytes = 64u << 20;

// The data folder of the replay: the recorded player's save, and a game that has started before.
void PrepareDataFolder(const fs::path& folder, const BattleRecording& recording) {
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
    ui.CURRENT_SCENE = TheUiManagerEnums::SCENE::Gameplay;
    world.LoadScene(kGameplayScene);
  }
  stepUntil([] { return MainCode_Gameplay::Instance != nullptr; });
}

// Feeds one recorded frame's pointer and keys, as the platform fed them.
void Feed(engine::World& world, const Frame& frame, std::uint8_t& keysHeld) {
  engine::Input& input = world.input;
  const engine::Vector2 at{frame.x, frame.y};
  if (frame.flags & Frame::down) input.InjectPointer(at, true);
  if (frame.flags & Frame::up) input.InjectPointer(at, false);
  if (!(frame.flags & (Frame::down | Frame::up))) input.InjectPointerMove(at);
  for (auto [flag, key] :
       {std::pair{Frame::space, engine::Key::Space}, std::pair{Frame::back, engine::Key::Back}}) {
    if (keysHeld & flag) input.InjectKey(key, false);
    if (frame.flags & flag) input.InjectKey(key, true);
  }
  keysHeld = frame.flags & (Frame::space | Frame::back);
}

}  // namespace

ReplayResult ReplayBattle(const BattleRecording& recording) {
  const std::optional<fs::path> folder = engine::MakeScratchFolder("holdline-replay");
  if (!folder) throw std::runtime_error("no temporary data folder");
  ReplayResult replay;
  try {
    PrepareDataFolder(*folder, recording);
    engine::World world(engine::WorldOptions{{}, *folder, 1});
    world.log.SetEcho(false);
    world.camera.SetScreenSize(recording.screenWidth, recording.screenHeight);
    world.preferences.SetInt(TheDataManager::kFirstTimeKey, 1);
    StartHoldline(world);
    const std::uint32_t seed = recording.seed;
    world.RegisterScene(kGameplayScene, [seed](engine::World& w) {
      BuildGameplayScene(w, BattleStart{seed, false});
    });
    EnterTheBattle(world, recording);

    // The replayed battle records itself the same way; its fingerprints must be the recording's.
    const BattleRecorder& twin = *world.Find("BattleRecorder")->GetComponent<BattleRecorder>();
    Tally tally;
    tally.Listen(true);
    std::uint8_t keysHeld = 0;
    std::size_t check = 0;
    for (std::size_t i = 0; i < recording.frames.size() && !replay.divergedAt; ++i) {
      Feed(world, recording.frames[i], keysHeld);
      world.Step(recording.frames[i].dt);
      const std::vector<BattleRecording::Check>& seen = twin.Recording().checks;
      if (check < recording.checks.size() && seen.size() > check) {
        if (seen[check].fingerprint != recording.checks[check].fingerprint) {
          replay.divergedAt = seen[check].frame;
          replay.expected = recording.checks[check].fingerprint;
          replay.seen = seen[check].fingerprint;
        }
        ++check;
      }
    }
    tally.Listen(false);
    SimulationResult& battle = replay.battle;
    battle.level = recording.level;
    battle.difficulty = recording.difficulty;
    battle.seed = recording.seed;
    ReadTheBattle(world, battle);
    battle.zombiesReleased = tally.released;
    battle.zombiesKilled = tally.killed;
    battle.shots = tally.shots;
    battle.supportsUsed = tally.supports;
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(*folder, ignored);
    throw;
  }
  std::error_code ignored;
  fs::remove_all(*folder, ignored);
  return replay;
}

int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string file;
  bool headless = false;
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
  if (file.empty() || !headless) {
    err << "holdline replay: usage: holdline replay FILE --headless\n";
    return 2;
  }
  std::string error;
  const std::optional<std::string> text = engine::ReadWholeFile(file, kMaxRecordingBytes, error);
  std::optional<BattleRecording> recording =
      text ? BattleRecording::Parse(*text, error) : std::nullopt;
  if (!recording) {
    err << (text ? error : "The file cannot be read: " + error + ".") << "\n";
    return 1;
  }
  try {
    const ReplayResult replay = ReplayBattle(*recording);
    out << replay.battle.ToJson() << "\n";
    if (replay.divergedAt) {
      err << "The replay strays from the recording at frame " << *replay.divergedAt << " (\""
          << replay.seen << "\" where the recording has \"" << replay.expected
          << "\"): this build plays the rules differently.\n";
      return 1;
    }
    const BattleRecording::Outcome& seen = *recording->outcome;
    const std::string result = seen.result == "abandoned" ? "timeout" : seen.result;
    if (replay.battle.result != result || replay.battle.zombiesKilled != seen.kills ||
        replay.battle.shots != seen.shots) {
      err << "The replay ends differently from the recording (" << seen.result << ", " << seen.kills
          << " kills, " << seen.shots << " shots).\n";
      return 1;
    }
  } catch (const std::exception& fault) {
    err << "The file cannot be replayed: " << fault.what() << ".\n";
    return 1;
  }
  return 0;
}
