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

// Compares a picture with its reviewed reference tests/references/<name>.png, a small copy
// (kReferenceWidth wide) that a person has looked at: it fails when more than a few of the small
// copy's pixels are off by more than a little, and then keeps the small copy and a map of the
// differences next to the test output. With HOLDLINE_UPDATE_REFERENCES=1 in the environment it
// writes the reference instead (tools/update_screenshot_references.sh).
inline constexpr int kReferenceWidth = 320;
testing::AssertionResult MatchesReference(const engine::Picture& picture, const std::string& name);

// RenderAndKeep, then MatchesReference under the name <folder>/<name>.
engine::Picture RenderAndCompare(engine::World& world, const std::string& folder,
                                 const std::string& name, int width, int height);

// Every channel of `actual` within `tolerance` of `expected`; the failure shows both as rgb.
testing::AssertionResult ColorNear(engine::Color actual, engine::Color expected,
                                   float tolerance = 0.04f);

}  // namespace holdline_test
