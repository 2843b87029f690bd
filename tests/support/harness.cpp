/*
 * Drives a headless game world for one test, a fixed step at a time. The constructor builds the
 * world on a data folder of its own, and the helpers here advance time through StepFrames. Pointer
 * and key helpers inject their input before they step, so the step that follows is the one that
 * reads it. World and canvas points become screen points through the camera as it stands at the
 * moment of the call.
 */
#include "support/harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <system_error>

#include "engine/widgets.h"

namespace holdline_test {
namespace {

// A folder of its own for each harness, named after the running test.
std::filesystem::path FreshDataDir() {
  static int counter = 0;
  std::string name = "harness";
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
    name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/' || c == ' ') c = '_';
  // The counter keeps apart harnesses made by one process under the same name: the first made in
  // Suite.Case gets Suite.Case.0, and a second one there Suite.Case.1.
  std::filesystem::path dir = std::filesystem::path(HOLDLINE_TEST_OUTPUT) / "data" /
                              (name + "." + std::to_string(counter++));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  return dir;
}

}  // namespace

Harness::Harness(HarnessOptions options) : dataDir_(FreshDataDir()) {
  engine::WorldOptions worldOptions;
  worldOptions.assetsDir =
      options.realAssets ? std::filesystem::path(HOLDLINE_TEST_ASSETS) : dataDir_ / "no-assets";
  worldOptions.dataDir = dataDir_;
  worldOptions.seed = options.seed;
  world_ = std::make_unique<engine::World>(worldOptions);
  world_->log.SetEcho(false);
  world_->log.SetCapture(true);
  world_->time.SetFixedStep(engine::Time::kDefaultFixedStep);
  world_->camera.SetScreenSize(1920, 1080);
}

Harness::~Harness() = default;

void Harness::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i)
    world_->Step();
}

void Harness::StepSeconds(float seconds) {
  float step = world_->time.FixedStep();
  // The small slack stops float error from adding a frame: 0.5 s at 1/60 s is 30 steps, and a
  // quotient of 30.00001 would otherwise round up to 31.
  StepFrames(static_cast<int>(std::ceil(seconds / step - 1e-4f)));
}

void Harness::PointerAtScreen(engine::Vector2 screen, bool held) {
  world_->input.InjectPointer(screen, held);
  StepFrames(1);
}

void Harness::PressAtWorld(engine::Vector2 p) {
  PointerAtScreen(world_->camera.WorldToScreen(p), true);
}
void Harness::HoldAtWorld(engine::Vector2 p) {
  PointerAtScreen(world_->camera.WorldToScreen(p), true);
}
void Harness::ReleaseAtWorld(engine::Vector2 p) {
  PointerAtScreen(world_->camera.WorldToScreen(p), false);
}
void Harness::TapAtWorld(engine::Vector2 p) {
  PressAtWorld(p);
  // The point is projected again after the press has stepped a frame, so if the camera moved in
  // that frame the release still lands on the same world point.
  ReleaseAtWorld(p);
}
void Harness::PressAtCanvas(engine::Vector2 p) {
  PointerAtScreen(world_->camera.CanvasToScreen(p), true);
}
void Harness::HoldAtCanvas(engine::Vector2 p) {
  PointerAtScreen(world_->camera.CanvasToScreen(p), true);
}
void Harness::ReleaseAtCanvas(engine::Vector2 p) {
  PointerAtScreen(world_->camera.CanvasToScreen(p), false);
}
void Harness::TapAtCanvas(engine::Vector2 p) {
  PressAtCanvas(p);
  ReleaseAtCanvas(p);
}

void Harness::TapButton(const engine::Button& button) {
  // As a person would, it waits a moment for a button that is still waking up.
  StepUntil([&] { return button.Interactable(); }, kButtonWakeWait);
  const engine::SceneObject& target =
      button.targetGraphic ? button.targetGraphic->Object() : button.Object();
  TapAtCanvas(engine::CanvasCenterOf(target));
}

void Harness::PressKey(engine::Key key) {
  world_->input.InjectKey(key, true);
  StepFrames(1);
  world_->input.InjectKey(key, false);
  StepFrames(1);
}

std::vector<std::string> Harness::PlayedSounds() const {
  return world_->BuiltInAudio().OneShotNames();
}

}  // namespace holdline_test
