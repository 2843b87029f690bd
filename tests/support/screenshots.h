#pragma once

// Software-rendered pictures for tests: each is kept as a PNG under the build's test output so a
// person can look at it, and its colours are compared with a tolerance.

#include <gtest/gtest.h>

#include <string>

#include "engine/screenshot.h"

namespace holdline_test {

// Renders the world at width × height and keeps it as <test output>/<folder>/<name>.png. A render
// or save that fails fails the test, and an empty picture comes back.
engine::Picture RenderAndKeep(engine::World& world, const std::string& folder,
                              const std::string& name, int width, int height);

// Every channel of `actual` within `tolerance` of `expected`; the failure shows both as rgb.
testing::AssertionResult ColorNear(engine::Color actual, engine::Color expected,
                                   float tolerance = 0.04f);

}  // namespace holdline_test
