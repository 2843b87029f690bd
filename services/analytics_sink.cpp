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
    : file_(std::move(file)), log_(log) {}

void JsonLinesSink::LogEvent(std::string_view name, std::string_view parameter,
                             const ParameterValue& value) {
  if (failed_) return;
  if (file_.empty()) return GiveUp("no data directory");
  if (!out_.is_open()) {
    out_.open(file_, std::ios::app);
    if (!out_) return GiveUp("cannot open " + file_.string());
  }
  // Texts from the game are plain names; replace anything that is not valid UTF-8 rather than
  // losing the event.
  out_ << EventLine(name, parameter, value)
              .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
       << '\n';
  out_.flush();
  if (!out_) GiveUp("cannot write " + file_.string());
}

void JsonLinesSink::GiveUp(const std::string& why) {
  failed_ = true;
  out_.close();
  if (log_) log_->Warning("Analytics: events are not kept (" + why + ")");
}

DependencyStatus JsonLinesSink::CheckAndFixDependencies() const {
  if (file_.empty()) return DependencyStatus::UnavailableMissing;
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  // Opening for append creates the file when missing and writes nothing.
  std::ofstream probe(file_, std::ios::app);
  return probe ? DependencyStatus::Available : DependencyStatus::UnavailableNotWritable;
}

}  // namespace analytics
