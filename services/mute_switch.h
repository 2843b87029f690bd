#pragma once

// How the sound and music managers keep their mute switches in the preferences: "off" when
// muted, "on" otherwise (a switch never set reads as on).

#include "engine/preferences.h"

namespace mute_switch {

inline bool Read(const engine::Preferences& preferences, const char* key) {
  return preferences.GetString(key) == "off";
}

// Preferences write every change to disk at once.
inline void Store(engine::Preferences& preferences, const char* key, bool muted) {
  preferences.SetString(key, muted ? "off" : "on");
}

}  // namespace mute_switch
