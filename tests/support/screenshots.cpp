#include "support/screenshots.h"

#include <cmath>
#include <filesystem>

namespace holdline_test {

engine::Picture RenderAndKeep(engine::World& world, const std::string& folder,
                              const std::string& name, int width, int height) {
  auto picture = engine::RenderPicture(world, width, height);
  EXPECT_TRUE(picture.has_value());
  if (!picture) return {};
  std::string error;
  EXPECT_TRUE(engine::SavePng(
      *picture, std::filesystem::path(HOLDLINE_TEST_OUTPUT) / folder / (name + ".png"), &error))
      << error;
  return *picture;
}

testing::AssertionResult ColorNear(engine::Color actual, engine::Color expected, float tolerance) {
  const bool near = std::abs(actual.r - expected.r) <= tolerance &&
                    std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance;
  if (near) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "got rgb(" << actual.r * 255 << ", " << actual.g * 255 << ", " << actual.b * 255
         << ") expected rgb(" << expected.r * 255 << ", " << expected.g * 255 << ", "
         << expected.b * 255 << ")";
}

}  // namespace holdline_test
