#pragma once

#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Messages of the game. They go to standard error (unless silenced; the rules' debug lines only
// when asked for) and, while capture is on, into a list that tests read.
class Log {
 public:
  void Debug(std::string text) { Write(LogLevel::Debug, std::move(text)); }
  void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
  void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
  void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }
  void Write(LogLevel level, std::string text);

  void SetEcho(bool echo) { echo_ = echo; }
  // Whether debug lines are echoed too (`--verbose`, the debug mode).
  void SetShowDebug(bool show) { showDebug_ = show; }
  void SetCapture(bool capture) { capture_ = capture; }
  const std::vector<LogLine>& Captured() const { return captured_; }
  // Whether a captured line's text equals `text` (or, with `partial`, contains it).
  bool Contains(const std::string& text, bool partial = false) const;
  void ClearCaptured() { captured_.clear(); }

 private:
  bool echo_ = true;
  bool showDebug_ = false;
  bool capture_ = false;
  std::vector<LogLine> captured_;
};

}  // namespace engine
