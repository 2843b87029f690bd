#pragma once

// `holdline replay FILE --headless`: plays a recorded battle again at full speed, feeding it the
// recorded frames, and prints the same JSON line as `simulate`. A file of another build or a
// damaged one is refused with one sentence; a replay that strays from the recording (a rule
// changed) says at which frame.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_recording.h"
#include "sim/simulation.h"

struct ReplayResult {
  SimulationResult battle;
  // The first frame whose fingerprint differs from the recording's, if any.
  std::optional<int> divergedAt;
  std::string expected, seen;  // the fingerprints there
};

ReplayResult ReplayBattle(const BattleRecording& recording);

// Status 0 when the replay matches the recording, 1 for a refused file or a diverging replay, 2
// for bad words.
int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
