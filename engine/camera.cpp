/*
 * Fits the picture into the window and converts points between window pixels, world units and
 * canvas units. The conversions all read the viewport rectangle, so they follow whichever of the
 * two viewport setters ran last.
 */
#include "engine/camera.h"

namespace engine {

void Camera::SetScreenSize(int width, int height) {
  // At least 1 pixel each way, which keeps the divisions by width and height here and in
  // NormalizedViewport defined.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
  float w = float(width_), h = float(height_);
  // For example, a 2000x900 window gives a picture 1600 wide with bars of 200 on both sides.
  if (w / h > kAspect) {
    // Wider than 16:9: bars left and right.
    float pictureWidth = h * kAspect;
    viewport_ = {(w - pictureWidth) * 0.5f, 0.0f, pictureWidth, h};
  } else {
    // Taller: bars above and below.
    float pictureHeight = w / kAspect;
    viewport_ = {0.0f, (h - pictureHeight) * 0.5f, w, pictureHeight};
  }
}

void Camera::SetNormalizedViewport(Rect f) {
  float w = float(width_), h = float(height_);
  // Fractions count y from the bottom but pixels from the top: in a window 1000 high, y 0 with
  // height 0.5 starts at pixel 500.
  viewport_ = {f.x * w, (1.0f - f.y - f.h) * h, f.w * w, f.h * h};
}

Rect Camera::NormalizedViewport() const {
  float w = float(width_), h = float(height_);
  return {viewport_.x / w, 1.0f - (viewport_.y + viewport_.h) / h, viewport_.w / w,
          viewport_.h / h};
}

Vector2 Camera::ScreenToWorld(Vector2 screen) const {
  Vector2 fromCentre = screen - viewport_.Center();
  float ppu = PixelsPerUnit();
  return {position.x + fromCentre.x / ppu, position.y - fromCentre.y / ppu};
}

Vector2 Camera::WorldToScreen(Vector2 world) const {
  float ppu = PixelsPerUnit();
  Vector2 c = viewport_.Center();
  return {c.x + (world.x - position.x) * ppu, c.y - (world.y - position.y) * ppu};
}

Vector2 Camera::ScreenToCanvas(Vector2 screen) const {
  Vector2 fromCentre = screen - viewport_.Center();
  float scale = CanvasScale();
  return {fromCentre.x / scale, -fromCentre.y / scale};
}

Vector2 Camera::CanvasToScreen(Vector2 canvas) const {
  float scale = CanvasScale();
  Vector2 c = viewport_.Center();
  return {c.x + canvas.x * scale, c.y - canvas.y * scale};
}

}  // namespace engine
