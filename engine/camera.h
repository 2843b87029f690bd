#pragma once

#include "engine/math.h"

namespace engine {

// The main camera: orthographic, 5 world units from the centre to the top, always showing a 16:9
// picture letterboxed inside the window, the bars in the scene's letterbox colour. Screen
// coordinates are window pixels, origin top-left, y down; world and canvas coordinates have y up.
// The canvas is the UI's 1920×1080 reference space with its origin at the centre.
class Camera {
 public:
  static constexpr float kAspect = 16.0f / 9.0f;
  static constexpr float kHalfHeight = 5.0f;
  static constexpr float kCanvasWidth = 1920.0f;
  static constexpr float kCanvasHeight = 1080.0f;

  // World position of the picture's centre (z is ignored); moved by camera shake.
  Vector3 position;
  Color background = Color::Black();
  // The bars around the picture on a screen of another shape: each scene sets the colour its
  // picture's edges are, so the bars frame it rather than cut it off.
  Color letterbox = Color::Black();

  // Sets the window size and fits the 16:9 picture into it.
  void SetScreenSize(int width, int height);
  // Places the picture by fractions of the window (0..1, y from the bottom), as the game does
  // when it fits its cameras; the next SetScreenSize fits the 16:9 picture again.
  void SetNormalizedViewport(Rect fraction);
  Rect NormalizedViewport() const;
  Vector2 ScreenSize() const { return {float(width_), float(height_)}; }
  // Pixel rectangle of the 16:9 picture inside the window.
  Rect Viewport() const { return viewport_; }
  // Window pixels per world unit (108 at 1920×1080).
  float PixelsPerUnit() const { return viewport_.h / (2.0f * kHalfHeight); }
  // Window pixels per canvas reference pixel (1 at 1920×1080).
  float CanvasScale() const { return viewport_.h / kCanvasHeight; }
  float HalfWidth() const { return kHalfHeight * kAspect; }

  Vector2 ScreenToWorld(Vector2 screen) const;
  Vector2 WorldToScreen(Vector2 world) const;
  Vector2 ScreenToCanvas(Vector2 screen) const;
  Vector2 CanvasToScreen(Vector2 canvas) const;

 private:
  int width_ = 1920;
  int height_ = 1080;
  Rect viewport_{0, 0, 1920, 1080};
};

}  // namespace engine
