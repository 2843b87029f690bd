#pragma once

#include <memory>
#include <vector>

#include "engine/math.h"

namespace engine {

class World;
class DrawList;
class Graphic;
class ScrollView;
class Selectable;
class Canvas;
class SceneObject;

// UI input dispatch for the screen-space canvases of a world. The world calls Dispatch once per
// frame, right after it has read the input. Pointer down and up are hit-tested top-down (higher
// canvas sorting order first, then later siblings and children before what they cover); the
// press goes to the first selectable on the hit raycast target or its ancestors, and a button
// clicks on release over the same button it was pressed on. A press that lands on a raycast target
// is claimed from the game to its end (Input::ClaimPress); any other press is left to the game.
class Ui {
 public:
  Ui();
  ~Ui();
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  void Dispatch(World& world);

  // The topmost raycast target under a window pixel, or null (canvases as last dispatched or
  // built now when `world` is given).
  const Graphic* RaycastAt(World& world, Vector2 screenPosition);

  // Whether the pointer was over a raycast target when it last went down, moved held, or rose.
  bool PointerOverUi() const { return pointerOverUi_; }

  // The selectable pressed and not yet released, or null.
  Selectable* Pressed() const { return pressed_; }

  // Called by a selectable that goes away so a pending press does not dangle.
  void Forget(const Selectable& selectable);
  // The canvases of the world, in no particular order (kept by the canvases themselves).
  void AddCanvas(const Canvas& canvas) { canvases_.push_back(&canvas); }
  void ForgetCanvas(const Canvas& canvas) { std::erase(canvases_, &canvas); }
  const std::vector<const Canvas*>& Canvases() const { return canvases_; }
  // A scroll view let go while moving: it coasts, a little every frame, until it stops.
  void StartCoasting(ScrollView& scroll);

 private:
  const Graphic* TopmostTarget(const DrawList& list, Vector2 screenPosition) const;
  void Press(Selectable* target, Vector2 canvasPoint);
  void Drag(Vector2 canvasPoint);
  void Release(Selectable* under, Vector2 canvasPoint);

  void CoastScrollViews(float seconds);
  void TurnWheel(World& world, float notches);

  std::unique_ptr<DrawList> targets_;  // the pointer targets of a headless hit test
  // The moment they stand for: the frame that had ended, in the hierarchy of then (-1: none).
  std::int64_t targetsFrame_ = -1;
  std::uint64_t targetsHierarchy_ = 0;
  std::vector<ScrollView*> coasting_;
  std::vector<const Canvas*> canvases_;
  Selectable* pressed_ = nullptr;
  Vector2 pressPoint_;
  bool pointerOverUi_ = false;
};

}  // namespace engine
