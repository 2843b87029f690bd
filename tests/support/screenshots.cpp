/*
 * Renders worlds to pictures, keeps them as PNG files and judges them against stored references.
 * RenderAndCompare chains the two halves: the full-size picture is saved first, then shrunk and
 * compared pixel by pixel. Failures reach gtest in two ways: the render helpers use EXPECT, which
 * marks the running test and lets it go on, while MatchesReference and ColorNear return a result
 * for the caller to assert. One environment variable switches the comparison to rewriting the
 * reference.
 */
#include "support/screenshots.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace holdline_test {

engine::Picture RenderAndKeep(engine::World& world, const std::string& folder,
                              const std::string& name, int width, int height) {
  auto picture = engine::RenderPicture(world, width, height);
  EXPECT_TRUE(picture.has_value());
  // EXPECT_TRUE does not leave the function, so this return is what keeps the empty optional from
  // being dereferenced below.
  if (!picture) return {};
  std::string error;
  EXPECT_TRUE(engine::SavePng(
      *picture, std::filesystem::path(HOLDLINE_TEST_OUTPUT) / folder / (name + ".png"), &error))
      << error;
  return *picture;
}

namespace {

constexpr int kChannelTolerance = 24;              // of 255: font edges and blending
// In a small copy of 320 by 180, which has 57600 pixels, 288 may differ and the picture still
// passes; 289 fail it.
constexpr double kDifferentPixelsAllowed = 0.005;  // of the small copy's pixels

std::filesystem::path ReferenceFile(const std::string& name) {
  return std::filesystem::path(HOLDLINE_TEST_REFERENCES) / (name + ".png");
}

bool UpdatingReferences() {
  const char* update = std::getenv("HOLDLINE_UPDATE_REFERENCES");
  return update && std::string(update) == "1";
}

bool PixelsDiffer(const engine::Picture& a, const engine::Picture& b, std::size_t pixel) {
  // One channel is enough to count the pixel, and the bound is strict: a gap of 24 passes and 25
  // does not. Alpha is not compared.
  for (std::size_t c = 0; c < 3; ++c)
    if (std::abs(int(a.rgba[pixel * 4 + c]) - int(b.rgba[pixel * 4 + c])) > kChannelTolerance)
      return true;
  return false;
}

// The actual small picture with every differing pixel painted red.
engine::Picture DifferenceMap(const engine::Picture& actual, const engine::Picture& reference,
                              int& differing) {
  engine::Picture map = actual;
  differing = 0;
  for (std::size_t pixel = 0; pixel < map.rgba.size() / 4; ++pixel) {
    if (!PixelsDiffer(actual, reference, pixel)) continue;
    ++differing;
    const std::uint8_t red[4] = {255, 0, 0, 255};
    std::copy(red, red + 4, map.rgba.begin() + static_cast<long>(pixel) * 4);
  }
  return map;
}

}  // namespace

testing::AssertionResult MatchesReference(const engine::Picture& picture, const std::string& name) {
  const engine::Picture small = engine::Shrink(picture, kReferenceWidth);
  std::string error;
  // This branch comes before the reference is loaded, so it can also create one that does not
  // exist yet.
  if (UpdatingReferences()) {
    if (!engine::SavePng(small, ReferenceFile(name), &error))
      return testing::AssertionFailure() << "could not write the reference: " << error;
    return testing::AssertionSuccess() << "reference " << name << " rewritten";
  }
  const auto reference = engine::LoadPng(ReferenceFile(name), &error);
  if (!reference)
    return testing::AssertionFailure()
           << "no reference picture " << name << " (" << error
           << "); look at the picture, then run tools/update_screenshot_references.sh";
  const std::filesystem::path kept = std::filesystem::path(HOLDLINE_TEST_OUTPUT) / "references";
  // Sizes must agree before DifferenceMap runs, since it indexes both pictures by the pixel count
  // of the first.
  if (reference->width != small.width || reference->height != small.height) {
    engine::SavePng(small, kept / (name + ".actual.png"));
    return testing::AssertionFailure()
           << name << ": the reference is " << reference->width << "x" << reference->height
           << ", the picture " << small.width << "x" << small.height;
  }
  int differing = 0;
  const engine::Picture map = DifferenceMap(small, *reference, differing);
  const double share = double(differing) / double(small.width * small.height);
  if (share <= kDifferentPixelsAllowed) return testing::AssertionSuccess();
  engine::SavePng(small, kept / (name + ".actual.png"));
  engine::SavePng(map, kept / (name + ".diff.png"));
  return testing::AssertionFailure()
         << name << ": " << differing << " pixels of " << small.width * small.height
         << " differ from the reference (the difference map is in " << (kept / name).string()
         << ".diff.png); if the change is meant, run tools/update_screenshot_references.sh";
}

engine::Picture RenderAndCompare(engine::World& world, const std::string& folder,
                                 const std::string& name, int width, int height) {
  engine::Picture picture = RenderAndKeep(world, folder, name, width, height);
  // The folder is part of the reference name, so references, and the copies kept on failure, lie
  // in a subfolder of that name.
  EXPECT_TRUE(MatchesReference(picture, folder + "/" + name));
  return picture;
}

testing::AssertionResult ColorNear(engine::Color actual, engine::Color expected, float tolerance) {
  // The bounds are inclusive, and a tolerance of 0.04 is about 10 steps of 255. A NaN channel
  // compares false and so fails. Alpha is left out.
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
