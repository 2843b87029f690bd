#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"

namespace engine {

// The root of a screen-space UI. Its descendants are placed in reference pixels of a 1920×1080
// canvas fitted into the 16:9 picture, origin at the centre, y up; the canvas object itself
// stands at the origin. Canvases draw over the world, by `sortingOrder` (higher on top), and
// inside a canvas in hierarchy order (later siblings and children on top).
class Canvas final : public Component {
 public:
  Canvas() : Component(ComponentFamily::Drawing) {}
  explicit Canvas(int sortingOrder_)
      : Component(ComponentFamily::Drawing), sortingOrder(sortingOrder_) {}
  ~Canvas() override;
  int sortingOrder = 0;

 protected:
  // The world's UI keeps a list of its canvases, so a touch looks at the UI alone.
  void OnAttached() override;
};

// A UI element with a box: `size` in reference pixels around its object's position, `pivot`
// the point of the box at that position (0..1 from the bottom-left; centre by default). A
// raycast target catches the pointer for the widgets under it.
class Graphic : public Component {
 public:
  static constexpr ComponentFamily kFamily = ComponentFamily::Graphic;
  Graphic() : Component(kFamily) {}
  Vector2 size{100.0f, 100.0f};
  Vector2 pivot{0.5f, 0.5f};
  Color color = Color::White();
  bool raycastTarget = true;

  // The box in the object's local reference pixels.
  Rect LocalRect() const { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }
};

// A UI object's middle in reference canvas pixels: the centre of its graphic's box, or its
// position when it has no graphic.
Vector2 CanvasCenterOf(const SceneObject& uiObject);
// The box a UI object's graphic covers in reference canvas pixels (axis-aligned around its turned
// or scaled corners); an empty box at its position when it has no graphic.
Rect CanvasRectOf(const SceneObject& uiObject);

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial };
// Horizontal: Left/Right; vertical: Bottom/Top; radial: the angle starts at Top and runs
// clockwise (Left/Right/Bottom start there instead).
enum class FillOrigin : std::uint8_t { Left, Right, Bottom, Top };

// A sprite stretched over its box, or a plain colour box when it has no sprite. A fill shows
// only the first `fillAmount` (0..1) of it, from `fillOrigin`.
class Image final : public Graphic {
 public:
  Image() = default;
  explicit Image(Sprite sprite_, Vector2 size_) : sprite(std::move(sprite_)) { size = size_; }

  Sprite sprite;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1.0f;
};

// A text drawn in its box with DejaVu Sans; `fontSize` is in reference pixels. Lines break at
// '\n' only. Texts do not catch the pointer unless asked to.
class Text final : public Graphic {
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string text_, float fontSize_ = 36.0f) : Text() {
    text = std::move(text_);
    fontSize = fontSize_;
  }

  std::string text;
  float fontSize = 36.0f;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  float outlineWidth = 0.0f;  // reference pixels; 0 draws no outline
  Color outlineColor = Color::Black();
};

// Something the pointer works: the UI hands it the pointer's press, movement and release in
// canvas reference pixels. The first interactable selectable on the pressed raycast target or
// its ancestors gets the press.
class Selectable : public Component {
 public:
  static constexpr ComponentFamily kFamily = ComponentFamily::Selectable;
  Selectable() : Component(kFamily) {}
  ~Selectable() override;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool IsPressed() const { return pressed_; }

  virtual void OnPointerDown(Vector2 canvasPoint) { (void)canvasPoint; }
  virtual void OnPointerDrag(Vector2 canvasPoint) { (void)canvasPoint; }
  // `over` is whether the release happened over this same selectable.
  virtual void OnPointerUp(Vector2 canvasPoint, bool over) {
    (void)canvasPoint;
    (void)over;
  }

 private:
  friend class Ui;
  bool interactable_ = true;
  bool pressed_ = false;
};

// Tint colours a button multiplies into its target graphic.
struct ColorBlock {
  Color normal = Color::White();
  Color pressed = Color(0.78f, 0.78f, 0.78f, 1.0f);
  Color disabled = Color(0.78f, 0.78f, 0.78f, 0.5f);
};

// A clickable widget: it clicks when the pointer is released over the same button it was
// pressed on. Its tint shows on `targetGraphic`, by default the first graphic of its object.
class Button final : public Selectable {
 public:
  using Listener = std::function<void()>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Calls the listeners in the order they were added; listeners added meanwhile wait for the
  // next click.
  void Click();

  Graphic* targetGraphic = nullptr;
  ColorBlock colors;
  Color CurrentTint() const;

  void OnPointerUp(Vector2 canvasPoint, bool over) override;

 private:
  std::vector<Listener> listeners_;
};

// A value 0..1 shown by a fill image (and an optional handle moved across the slider's width).
// Interactable sliders follow the pointer while pressed.
class Slider final : public Selectable {
 public:
  float Value() const { return value_; }
  void SetValue(float value);

  Image* fill = nullptr;        // its fill amount shows the value
  Transform* handle = nullptr;  // placed along the width, if any
  float width = 400.0f;         // reference pixels, centred on the slider's object
  std::function<void(float)> onValueChanged;

  void OnPointerDown(Vector2 canvasPoint) override { OnPointerDrag(canvasPoint); }
  void OnPointerDrag(Vector2 canvasPoint) override;

 private:
  float value_ = 0.0f;
};

// A vertical list dragged by the pointer. Its object's graphic is the visible window (what lies
// outside it is neither drawn nor hit); `content` is moved up and down so that no gap opens at
// the top or the bottom. A drag that starts on a button inside the view becomes a scroll once
// the pointer has moved further than `dragThreshold` reference pixels, and that button does not
// click. Let go while moving, the list coasts on and slows down (`decelerationRate`: the share
// of its speed left after a second), stopping at an end; the mouse wheel over the view scrolls
// it by `wheelStep` a notch. While not interactable it neither drags, coasts nor turns.
class ScrollView final : public Selectable {
 public:
  Transform* content = nullptr;
  float contentHeight = 0.0f;  // reference pixels, the content's top at its local y = 0
  float dragThreshold = 20.0f;
  float decelerationRate = 0.135f;
  float wheelStep = 120.0f;

  // 1 shows the top of the content, 0 its bottom.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // Scrolls by whole notches of the wheel (positive shows what lies above).
  void Wheel(float notches);
  // Reference pixels a second the list is coasting at (0 when still).
  float Velocity() const { return velocity_; }
  // One frame of coasting; the UI calls it every frame.
  void Coast(float seconds);

  void OnPointerDown(Vector2 canvasPoint) override;
  void OnPointerDrag(Vector2 canvasPoint) override;
  void OnPointerUp(Vector2 canvasPoint, bool over) override;

 private:
  float ViewHeight() const;
  float MaxOffset() const;
  void SetOffset(float offset);
  float offset_ = 0.0f;  // how far the content is pushed up from showing its top
  float grabY_ = 0.0f;
  float grabOffset_ = 0.0f;
  float velocity_ = 0.0f;  // offset per second
  float lastDragOffset_ = 0.0f;
};

}  // namespace engine
