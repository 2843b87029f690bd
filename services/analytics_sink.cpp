#include "services/analytics_sink.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log.h"

namespace analytics {

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableNotWritable:
      return "UnavailableNotWritable";
  }
  return "Unknown";
}

namespace {

double SecondsSinceEpoch() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

nlohmann::json EventLine(std::string_view name, std::string_view parameter,
                         const ParameterValue& value) {
  nlohmann::json line;
  line["time"] = SecondsSinceEpoch();
  line["event"] = name;
  line["parameter"] = parameter;
  if (const int* number = std::get_if<int>(&value)) {
    line["value"] = *number;
    line["type"] = "int";
  } else {
    line["value"] = std::get<std::string>(value);
    line["type"] = "string";
  }
  return line;
}

}  // namespace

JsonLinesSink::JsonLinesSink(std::filesystem::path file, engine::Log* log)
    : file_(std::move(file)), log_(log), out_(file_, engine::AppendOnlyFile::Limits{}) {}

void JsonLinesSink::LogEvent(std::string_view name, std::string_view parameter,
                             const ParameterValue& value) {
  if (failed_) return;
  if (file_.empty()) return GiveUp("no data directory");
  // Texts from the game are plain names; replace anything that is not valid UTF-8 rather than
  // losing the event.
  const std::string line = EventLine(name, parameter, value)
                               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string error;
  if (out_.AppendWhole(line, error)) return;
  // A full disk drops this line (the save comes first); a file that cannot be opened ends it.
  if (error.find("cannot open") == 0) return GiveUp(error);
  if (!warnedOfADroppedLine_ && log_)
    log_->Warning("Analytics: an event is dropped (" + error + ")");
  warnedOfADroppedLine_ = true;
}

void JsonLinesSink::GiveUp(const std::string& why) {
  failed_ = true;
  if (log_) log_->Warning("Analytics: events are not kept (" + why + ")");
}

DependencyStatus JsonLinesSink::CheckAndFixDependencies() const {
  if (file_.empty()) return DependencyStatus::UnavailableMissing;
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  // Opening for append creates the file when missing and writes nothing.
  return engine::AppendOnlyFile::CanOpen(file_) ? DependencyStatus::Available
                                                : DependencyStatus::UnavailableNotWritable;
}

}  // namespace analytics
