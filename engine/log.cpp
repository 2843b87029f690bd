/*
 * Sends each message to two independent outputs, standard error and the captured list, each with
 * its own switch.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, std::string text) {
  // The debug filter limits the echo only; capture keeps debug lines too.
  if (echo_ && (level != LogLevel::Debug || showDebug_)) {
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                                                      : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
  }
  // Comes last because the move gives the text away.
  if (capture_) captured_.push_back({level, std::move(text)});
}

bool Log::Contains(const std::string& text, bool partial) const {
  for (const LogLine& line : captured_)
    if (partial ? line.text.find(text) != std::string::npos : line.text == text) return true;
  return false;
}

}  // namespace engine
