#pragma once

// `holdline replay FILE [--headless]`: plays a recorded battle again, in the window at its own
// speed or headless at full speed, feeding it the recorded frames, and prints the same JSON line
// as `simulate`. A file of another build or a damaged one is refused with one sentence; a replay
// that strays from the recording (a rule changed) says at which frame.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_recording.h"
#include "sim/battle_readout.h"
#include "sim/simulation.h"

namespace engine {
class World;
}
class BattleRecorder;

struct ReplayResult {
  SimulationResult battle;
  // The first frame whose fingerprint differs from the recording's, if any.
  std::optional<int> divergedAt;
  std::string expected, seen;  // the fingerprints there
};

// A recording played into a world frame by frame: made in a world whose data folder holds the
// recorded player (a ScratchReplayFolder), it enters the battle the way the recording did; each
// StepOne feeds one recorded frame's pointer and keys and steps by its recorded time.
class BattleReplay {
 public:
  BattleReplay(engine::World& world, const BattleRecording& recording);
  BattleReplay(const BattleReplay&) = delete;
  BattleReplay& operator=(const BattleReplay&) = delete;

  // True when the frames have run out or the replay has strayed.
  bool Over() const;
  float NextStep() const;  // the next frame's recorded time step
  void StepOne();
  std::size_t FramesPlayed() const { return next_; }
  std::size_t FramesTotal() const { return recording_.frames.size(); }
  // The battle as the replay leaves it.
  const ReplayResult& Result();

 private:
  engine::World& world_;
  const BattleRecording& recording_;
  const BattleRecorder* twin_ = nullptr;
  std::optional<Tally> tally_;  // from the battle's first replayed frame
  ReplayResult result_;
  std::size_t next_ = 0, check_ = 0;
  std::uint8_t keysHeld_ = 0;
};

// A scratch data folder holding the recorded player's save; removed with it.
class ScratchReplayFolder {
 public:
  explicit ScratchReplayFolder(const BattleRecording& recording);
  ~ScratchReplayFolder();
  ScratchReplayFolder(const ScratchReplayFolder&) = delete;
  ScratchReplayFolder& operator=(const ScratchReplayFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  void Remove();
  std::filesystem::path path_;
};

ReplayResult ReplayBattle(const BattleRecording& recording);
// Empty when a replay agrees with its recording, else one sentence saying how it does not.
std::string Disagreement(const ReplayResult& replay, const BattleRecording& recording);

// Status 0 when the replay matches the recording, 1 for a refused file or a diverging replay, 2
// for bad words.
int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
