#pragma once

#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Debug messages of the game. They go to standard error (unless silenced) and, while capture
// is on, into a list that tests read.
class Log {
 public:
  void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
  void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
  void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }
  void Write(LogLevel level, std::string text);

  void SetEcho(bool echo) { echo_ = echo; }
  void SetCapture(bool capture) { capture_ = capture; }
  const std::vector<LogLine>& Captured() const { return captured_; }
  // Whether a captured line's text equals `text` (or, with `partial`, contains it).
  bool Contains(const std::string& text, bool partial = false) const;
  void ClearCaptured() { captured_.clear(); }

 private:
  bool echo_ = true;
  bool capture_ = false;
  std::vector<LogLine> captured_;
};

}  // namespace engine
