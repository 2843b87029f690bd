#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/widgets.h"

namespace engine {

class World;
class Camera;

enum class DrawKind : std::uint8_t { Sprite, Box, Text, Line };

// One thing to draw, already placed on the screen. A point (u, v) of the item's local plane
// (y up) lies at screen pixel origin + axisX·u + axisY·v. Local units are SVG units for world
// sprites and texts, reference pixels for UI. A busy frame makes and paints hundreds, so an item
// is kept small: what only texts and lines need lies in the list beside it (`look`).
struct DrawItem {
  DrawKind kind = DrawKind::Box;
  bool raycastTarget = false;  // UI graphics that catch the pointer
  bool clipped = false;
  FillMethod fillMethod = FillMethod::None;  // sprite and box
  FillOrigin fillOrigin = FillOrigin::Left;
  std::uint32_t look = 0;  // a text's in DrawList::TextOf, a line's in DrawList::LineOf
  float flash = 0.0f;      // sprite
  float fillAmount = 1.0f;
  // The drawing's number, the same from frame to frame while the hierarchy stands (a painter
  // keeps what it worked out for a drawing under it): below DrawList::MemoCount().
  std::uint32_t memo = 0;
  const Component* source = nullptr;
  Vector2 origin;
  Vector2 axisX;
  Vector2 axisY;
  Rect local;  // the item's box in local units (for a text: the box it is aligned in)
  Color color = Color::White();
  Rect clip;  // screen pixels, when clipped
  const Sprite* sprite = nullptr;
  const SpriteAsset* asset = nullptr;  // the sprite's file and size, when built with sizes

  // Screen pixels per local unit along each axis (how finely to rasterise).
  Vector2 PixelScale() const { return {axisX.Magnitude(), axisY.Magnitude()}; }
  Vector2 ToScreen(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
  // The local point under a screen point; false when the placement is degenerate.
  bool ToLocal(Vector2 screen, Vector2& local) const;
};

// What a text item draws.
struct TextLook {
  const std::string* text = nullptr;
  float fontSize = 0.0f;  // local units
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool bold = false;
  float outlineWidth = 0.0f;
  Color outlineColor = Color::Black();
};

// A line item's screen points, [firstPoint, firstPoint + pointCount) of DrawList::LinePoints().
struct LineLook {
  std::uint32_t firstPoint = 0;
  std::uint32_t pointCount = 0;
  float width = 0.0f;  // screen pixels
};

// A frame's drawing, in painting order: the world's drawables by order then farther depth
// first, then the canvases by sorting order, each in hierarchy order. Only enabled components on
// objects active in the hierarchy take part. The lists are reused from frame to frame.
class DrawList {
 public:
  // Everything. `sizes` gives world sprites their SVG sizes.
  void Build(const World& world, SpriteSizes& sizes);
  // The canvases' pointer targets alone, placed as the frame would draw them (for hit testing):
  // nothing else is placed, coloured or measured.
  void BuildUi(const World& world);

  const std::vector<DrawItem>& Items() const { return items_; }
  // Index of the first UI item.
  std::size_t UiBegin() const { return uiBegin_; }
  // The world's drawing components first, by their place in the walk, then the UI items in
  // order.
  std::size_t MemoCount() const { return walkDrawings_.size() + (items_.size() - uiBegin_); }
  const TextLook& TextOf(const DrawItem& text) const { return texts_[text.look]; }
  const LineLook& LineOf(const DrawItem& line) const { return lines_[line.look]; }
  const std::vector<Vector2>& LinePoints() const { return linePoints_; }
  // A fingerprint of everything the list would paint: two lists with the same one paint the
  // same picture (a still screen need not be drawn again).
  std::uint64_t Signature() const;

 private:
  struct CanvasRoot {
    const Canvas* canvas;
    std::size_t discovery;
  };
  // Where a world item goes in painting order.
  struct WorldKey {
    int order;
    float depth;
    std::uint32_t discovery;  // its index in items_ as the walk found it
    std::uint32_t slot;       // its component's place in walkDrawings_
    // Lower order first; within an order the farther (larger z) first; ties keep the order of
    // discovery (scene order). No two keys tie, so there is one painting order.
    bool PaintsBefore(const WorldKey& other) const {
      if (order != other.order) return order < other.order;
      if (depth != other.depth) return depth > other.depth;
      return discovery < other.discovery;
    }
  };
  // An object's place as its chain of parents makes it, from the world's origin (or, in the UI,
  // from its canvas): its position, rotation and scale, and where its local axes point (local
  // point → world point).
  struct Frame {
    Vector3 position;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    Vector2 columnX{1.0f, 0.0f};
    Vector2 columnY{0.0f, 1.0f};
    Frame Child(const Transform& child) const;
    Vector2 ToWorld(Vector3 local) const {
      return position.XY() + columnX * local.x + columnY * local.y;
    }
  };
  // One object of the world's walk, in scene order: its drawing components are
  // walkDrawings_[drawingsBegin, drawingsEnd), the objects below it the steps up to subtreeEnd,
  // and theirs and its own walkDrawings_[drawingsBegin, subtreeDrawingsEnd).
  struct WalkStep {
    const Transform* node;
    std::uint32_t object;  // its WorldIndex
    std::uint32_t subtreeEnd;
    std::uint32_t depth;
    std::uint32_t drawingsBegin;
    std::uint32_t drawingsEnd;
    std::uint32_t subtreeDrawingsEnd;
  };
  void Clear();
  void PutWorldItemsInOrder();
  void KeepWalkOf(const World& world);
  void KeepAssetsOf(const SpriteSizes& sizes);
  void LayOutWalk(const Transform& node, std::uint32_t depth);
  void FetchAhead(std::size_t& ahead, std::size_t step) const;
  void FindDrawables();
  void AddWorldComponent(const Component& component, const Frame& frame, std::uint32_t slot);
  const SpriteAsset& AssetOf(const Sprite& sprite, std::uint32_t slot);
  void SortWorldKeys();
  static void FinishSorting(std::vector<WorldKey>& keys);
  void BuildCanvases(const Camera& camera);
  Color TintOf(const Graphic& graphic) const;
  void AddTints(const SceneObject& object, const Graphic* firstGraphic);
  void Describe(const Graphic& graphic, DrawItem& item);
  // A UI object on the way down, with its place on its canvas once that is asked for.
  struct CanvasFrame {
    const Transform* node;
    const CanvasFrame* above;  // its parent's; none for the canvas itself, the origin
    mutable std::optional<Frame> frame;
    const Frame& Get() const;
  };
  void AddUiSubtree(const CanvasFrame& place, const Camera& camera, bool clipped, Rect clip);

  const World* world_ = nullptr;
  SpriteSizes* sizes_ = nullptr;  // while building a whole frame
  bool targetsOnly_ = false;      // while building for a hit test
  // The world's objects laid out in walk order, kept while the hierarchy stands, so that a frame
  // reads them from a list (and fetches them ahead) rather than from each one's children.
  std::vector<WalkStep> walk_;
  std::vector<const Component*> walkDrawings_;
  // Beside each drawing component, the sprite file it drew last and the count of changes of its
  // sprite's path then (found again once the path has changed).
  struct KeptAsset {
    const SpriteAsset* asset = nullptr;
    std::uint64_t pathChanges = 0;
  };
  std::vector<KeptAsset> walkAssets_;
  std::weak_ptr<const void> walkSizes_;  // the registry they are from
  std::weak_ptr<const void> walkOf_;     // the world walked, at walkVersion_ of its hierarchy
  std::uint64_t walkVersion_ = 0;
  // The steps the walk read (its objects looked at, skipped subtrees left out), last frame's and
  // this frame's: where it will most likely go, so that it fetches ahead what it will read.
  std::vector<std::uint32_t> lastReadSteps_;
  std::vector<std::uint32_t> readSteps_;
  std::vector<Frame> frames_;  // by depth, this frame's: frames_[0] is the world's origin
  std::vector<DrawItem> items_;
  std::vector<WorldKey> worldKeys_;
  // The walk's drawing components in the order they were painted last frame, where this frame's
  // sort starts from; and the scratch lists of the sort.
  std::vector<std::uint32_t> paintedSlots_;
  std::vector<std::uint32_t> keyOfSlot_;
  std::vector<WorldKey> sortedKeys_;
  std::vector<CanvasRoot> canvases_;
  std::vector<TextLook> texts_;
  std::vector<LineLook> lines_;
  std::vector<Vector2> linePoints_;
  std::vector<std::pair<const Graphic*, Color>> tints_;  // button tints of this frame
  std::size_t uiBegin_ = 0;
};

}  // namespace engine
