#pragma once

// Where the analytics manager's events go. Every event carries one named parameter whose value
// is a whole number or a text.

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "engine/files.h"

namespace engine {
class Log;
}

namespace analytics {

using ParameterValue = std::variant<int, std::string>;

// The outcome of the sink's start-up check; "Available" means events can be delivered.
enum class DependencyStatus { Available, UnavailableMissing, UnavailableNotWritable };
const char* ToString(DependencyStatus status);

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  // Called on the main thread; must not block beyond a small local write.
  virtual void LogEvent(std::string_view name, std::string_view parameter,
                        const ParameterValue& value) = 0;
  // Runs off the main thread, once, while LogEvent may be called: it must not touch what
  // LogEvent changes.
  virtual DependencyStatus CheckAndFixDependencies() const = 0;
};

// Appends one JSON object per event to a file:
//   {"time":1766450000.125,"event":"VICTORY","parameter":"win","value":1,"type":"int"}
// A file that cannot be opened or written is reported once as a warning; later events are
// dropped quietly.
class JsonLinesSink : public AnalyticsSink {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // An empty path (no data directory) keeps nothing.
  JsonLinesSink(std::filesystem::path file, engine::Log* log);

  void LogEvent(std::string_view name, std::string_view parameter,
                const ParameterValue& value) override;
  DependencyStatus CheckAndFixDependencies() const override;

  const std::filesystem::path& File() const { return file_; }

 private:
  void GiveUp(const std::string& why);

  const std::filesystem::path file_;
  engine::Log* log_;
  engine::AppendOnlyFile out_;
  bool failed_ = false;
  bool warnedOfADroppedLine_ = false;
};

}  // namespace analytics
