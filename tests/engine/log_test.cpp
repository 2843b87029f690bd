// The log: the rules' debug lines stay off standard error unless asked for; warnings and errors
// always show; everything is captured for the tests either way.

#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::LogLevel;

struct Echo {
  LogLevel level;
  bool showDebug;
  const char* printed;  // what reaches standard error
};

class LogEcho : public ::testing::TestWithParam<Echo> {};

TEST_P(LogEcho, DebugLinesShowOnlyWhenAskedFor) {
  engine::Log log;
  log.SetCapture(true);
  log.SetShowDebug(GetParam().showDebug);
  ::testing::internal::CaptureStderr();
  log.Write(GetParam().level, "TIME SCALE: 1");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), GetParam().printed);
  ASSERT_EQ(log.Captured().size(), 1u);
  EXPECT_EQ(log.Captured()[0].level, GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Levels, LogEcho,
                         ::testing::Values(Echo{LogLevel::Debug, false, ""},
                                           Echo{LogLevel::Debug, true, "TIME SCALE: 1\n"},
                                           Echo{LogLevel::Info, false, "TIME SCALE: 1\n"},
                                           Echo{LogLevel::Warning, false,
                                                "warning: TIME SCALE: 1\n"},
                                           Echo{LogLevel::Error, false, "error: TIME SCALE: 1\n"}));

}  // namespace
