#pragma once

// A scripted analytics sink for tests: it keeps every event and answers the start-up check with
// a set status.

#include <string>
#include <vector>

#include "services/analytics_sink.h"

namespace holdline_test {

struct RecordedEvent {
  std::string name;
  std::string parameter;
  analytics::ParameterValue value;
  bool operator==(const RecordedEvent&) const = default;
};

class RecordingSink : public analytics::AnalyticsSink {
 public:
  explicit RecordingSink(
      std::vector<RecordedEvent>& events,
      analytics::DependencyStatus status = analytics::DependencyStatus::Available)
      : events_(events), status_(status) {}

  void LogEvent(std::string_view name, std::string_view parameter,
                const analytics::ParameterValue& value) override {
    events_.push_back({std::string(name), std::string(parameter), value});
  }
  analytics::DependencyStatus CheckAndFixDependencies() const override { return status_; }

 private:
  std::vector<RecordedEvent>& events_;
  const analytics::DependencyStatus status_;
};

}  // namespace holdline_test
