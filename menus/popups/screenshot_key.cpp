/*
 * Saves the current view as a PNG when F12 is pressed and reports the outcome in a line of text
 * and in the log. Update checks the key first and then runs the line's timer, so a message set by
 * TakeScreenshot appears in the same frame.
 */
#include "menus/popups/screenshot_key.h"

#include <ctime>

#include "engine/screenshot.h"
#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"

namespace {

constexpr engine::Vector3 kPosition{0.0f, 370.0f, 0.0f};
constexpr engine::Vector2 kSize{1500.0f, 60.0f};
constexpr float kFontSize = 36.0f;

}  // namespace

std::filesystem::path ScreenshotFile(const std::filesystem::path& dataDir) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the caller's own struct instead of a shared static one.
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::filesystem::path folder = dataDir / "screenshots";
  std::filesystem::path file = folder / ("holdline-" + std::string(stamp) + ".png");
  std::error_code ignored;
  // Names go down to the second, so a second shot within the same second gets -2 and the next -3.
  // If the existence check itself fails, it returns false and the loop ends with the current name.
  for (int n = 2; std::filesystem::exists(file, ignored); ++n)
    file = folder / ("holdline-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
  return file;
}

void ScreenshotKey::Update() {
  engine::World& world = GetWorld();
  if (world.input.KeyDown(engine::Key::F12)) TakeScreenshot();
  shownFor_ -= world.time.RealDelta();  // popups stop game time, not this
  txtSaved->Object().SetActive(shownFor_ > 0.0f);
}

void ScreenshotKey::TakeScreenshot() {
  engine::World& world = GetWorld();
  // Screenshots go beside the preferences file; an empty path means there is no folder, and the
  // initial error text is shown.
  const std::filesystem::path dataDir = world.preferences.File().parent_path();
  std::string error = "the game keeps no data folder";
  bool saved = false;
  if (!dataDir.empty()) {
    const std::filesystem::path file = ScreenshotFile(dataDir);
    std::error_code ignored;
    // A failure here is not reported itself; the save that follows reports its own result.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const engine::Vector2 size = world.camera.ScreenSize();
    saved = engine::SaveScreenshot(world, file, int(size.x), int(size.y), &error);
    if (saved) txtSaved->text = "Screenshot saved: screenshots/" + file.filename().string();
  }
  if (!saved) txtSaved->text = "The screenshot could not be saved: " + error;
  world.log.Info(txtSaved->text);
  // Success and failure are both shown for the same time, and a new shot restarts it.
  shownFor_ = kShownSeconds;
}

void AddScreenshotKey(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& object = world.CreateObject("ScreenshotKey", &canvas);
  auto& key = object.AddComponent<ScreenshotKey>();
  // A child object, so hiding the text leaves the key's Update running.
  engine::Text& text =
      result_popup::AddLabel(world, object, "txtSaved", "", kPosition, kSize, kFontSize);
  text.Object().SetActive(false);
  key.txtSaved = &text;
}
