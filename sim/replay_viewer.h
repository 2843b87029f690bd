#pragma once

// `holdline replay FILE` in the window: the recorded battle at its own speed, with the real
// pointer kept out of it. Space pauses, 1, 2 and 4 set the speed, "." steps one frame while
// paused; a line at the top shows which. When the frames run out it prints the same JSON line as
// `simulate`, holds the last picture a moment and closes.

#include <iosfwd>

#include "battle/battle_recording.h"

// The process status: 0 when the replay agrees with the recording, 1 when it does not (said on
// `err`) or no window could be opened.
int ReplayInAWindow(const BattleRecording& recording, std::ostream& out, std::ostream& err);
