#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

#include "engine/world.h"

namespace engine {

namespace {

struct Placement {
  Vector2 origin;
  Vector2 axisX;
  Vector2 axisY;
};

// Axes of a frame turned by `degrees` (counter-clockwise, y up) and scaled, in screen pixels
// (y down) at `pixelsPerUnit`.
Placement Place(Vector2 screenOrigin, float degrees, Vector2 scale, float pixelsPerUnit) {
  float c = 1.0f, s = 0.0f;  // most things stand upright and need no trigonometry
  if (degrees != 0.0f) {
    c = std::cos(degrees * Deg2Rad);
    s = std::sin(degrees * Deg2Rad);
  }
  return {screenOrigin, Vector2{c, -s} * (scale.x * pixelsPerUnit),
          Vector2{-s, -c} * (scale.y * pixelsPerUnit)};
}

// World objects: local units are SVG units, 108 to a world unit.
Placement PlaceInWorld(Vector2 position, float rotation, Vector2 scale, const Camera& camera) {
  return Place(camera.WorldToScreen(position), rotation, scale,
               camera.PixelsPerUnit() / kSvgUnitsPerWorldUnit);
}

// UI objects: local units are reference pixels of their canvas, whose object counts as the
// canvas origin wherever it stands (`position`, `rotation` and `scale` are the object's as seen
// from its canvas).
Placement PlaceOnCanvas(Vector2 position, float rotation, Vector2 scale, const Camera& camera) {
  return Place(camera.CanvasToScreen(position), rotation, scale, camera.CanvasScale());
}

void SetPlace(DrawItem& item, DrawKind kind, const Component& source, const Placement& p) {
  item.kind = kind;
  item.source = &source;
  item.origin = p.origin;
  item.axisX = p.axisX;
  item.axisY = p.axisY;
}

DrawItem PlacedItem(DrawKind kind, const Component& source, const Placement& p) {
  DrawItem item;
  SetPlace(item, kind, source, p);
  return item;
}

// The screen rectangle around a placed box.
Rect ScreenBounds(const DrawItem& item) {
  const Rect& r = item.local;
  Vector2 corners[] = {item.ToScreen({r.x, r.y}), item.ToScreen({r.x + r.w, r.y}),
                       item.ToScreen({r.x, r.y + r.h}), item.ToScreen({r.x + r.w, r.y + r.h})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vector2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Shows(const Component& c) {
  return c.Enabled();
}

}  // namespace

bool DrawItem::ToLocal(Vector2 screen, Vector2& out) const {
  float det = axisX.x * axisY.y - axisY.x * axisX.y;
  if (std::fabs(det) < 1e-12f) return false;
  Vector2 d = screen - origin;
  out = {(d.x * axisY.y - axisY.x * d.y) / det, (axisX.x * d.y - d.x * axisX.y) / det};
  return true;
}

void DrawList::Clear() {
  items_.clear();
  worldKeys_.clear();
  canvases_.clear();
  texts_.clear();
  lines_.clear();
  linePoints_.clear();
  tints_.clear();
  uiBegin_ = 0;
}

void DrawList::Build(const World& world, SpriteSizes& sizes) {
  Clear();
  world_ = &world;
  sizes_ = &sizes;
  targetsOnly_ = false;
  KeepWalkOf(world);
  KeepAssetsOf(sizes);
  FindDrawables();
  SortWorldKeys();
  PutWorldItemsInOrder();
  BuildCanvases(world.camera);
}

// Sorts keys that are nearly in order by moving each back to its place, unless that takes more
// than a few moves a key; then it is left to the library's sort.
void DrawList::FinishSorting(std::vector<WorldKey>& keys) {
  constexpr std::size_t kMovesPerKey = 4;
  std::size_t movesLeft = kMovesPerKey * keys.size();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const WorldKey key = keys[i];
    std::size_t at = i;
    for (; at > 0 && key.PaintsBefore(keys[at - 1]) && movesLeft > 0; --at, --movesLeft)
      keys[at] = keys[at - 1];
    keys[at] = key;
    if (movesLeft == 0) {
      std::sort(keys.begin(), keys.end(),
                [](const WorldKey& a, const WorldKey& b) { return a.PaintsBefore(b); });
      return;
    }
  }
}

// The keys are laid out as the same drawing components were painted last frame, those new to
// the frame after them: a frame seldom changes much of that order, so little is left to sort.
void DrawList::SortWorldKeys() {
  constexpr std::uint32_t kNotDrawn = UINT32_MAX;
  keyOfSlot_.assign(walkDrawings_.size(), kNotDrawn);
  for (std::uint32_t k = 0; k < worldKeys_.size(); ++k)
    keyOfSlot_[worldKeys_[k].slot] = k;
  sortedKeys_.clear();
  for (const std::uint32_t slot : paintedSlots_) {
    if (const std::uint32_t k = keyOfSlot_[slot]; k != kNotDrawn) {
      sortedKeys_.push_back(worldKeys_[k]);
      keyOfSlot_[slot] = kNotDrawn;
    }
  }
  for (const WorldKey& key : worldKeys_)
    if (keyOfSlot_[key.slot] != kNotDrawn) sortedKeys_.push_back(key);
  FinishSorting(sortedKeys_);
  paintedSlots_.clear();
  for (const WorldKey& key : sortedKeys_)
    paintedSlots_.push_back(key.slot);
  worldKeys_.swap(sortedKeys_);
}

// The world items go where the sorted keys say, in the list they were found into: place p takes
// the item of key p. Each item moves once along its cycle, and one already in its place not at
// all (most of them, frame after frame), rather than every item being copied to a second list.
void DrawList::PutWorldItemsInOrder() {
  for (std::uint32_t start = 0; start < worldKeys_.size(); ++start) {
    if (worldKeys_[start].discovery == start) continue;  // in place, or already moved
    const DrawItem held = items_[start];
    std::uint32_t at = start;
    for (std::uint32_t from = worldKeys_[at].discovery; from != start;
         from = worldKeys_[at].discovery) {
      items_[at] = items_[from];
      worldKeys_[at].discovery = at;
      at = from;
    }
    items_[at] = held;
    worldKeys_[at].discovery = at;
  }
}

namespace {

// A canvas that the full frame would find: shown, on an active object, under no other canvas.
bool IsOutermostShown(const Canvas& canvas) {
  if (!Shows(canvas) || !canvas.Object().ActiveInHierarchy()) return false;
  for (const Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent())
    if (t->Object().GetComponent<Canvas>()) return false;
  return true;
}

int DepthOf(const Transform& node) {
  int depth = 0;
  for (const Transform* t = node.Parent(); t; t = t->Parent())
    ++depth;
  return depth;
}

int PlaceAmongSiblings(const World& world, const Transform& node) {
  if (node.Parent()) return node.GetSiblingIndex();
  const auto& roots = world.Roots();
  return static_cast<int>(std::find(roots.begin(), roots.end(), &node) - roots.begin());
}

// Whether `a` comes before `b` in the scene's depth-first order (an ancestor before its
// descendants), found by walking up from both: nothing is allocated.
bool ComesBefore(const World& world, const Transform& a, const Transform& b) {
  const Transform* x = &a;
  const Transform* y = &b;
  int dx = DepthOf(a), dy = DepthOf(b);
  for (; dx > dy; --dx)
    if ((x = x->Parent()) == y) return false;  // b is an ancestor of a
  for (; dy > dx; --dy)
    if ((y = y->Parent()) == x) return true;  // a is an ancestor of b
  if (x == y) return false;
  while (x->Parent() != y->Parent()) {
    x = x->Parent();
    y = y->Parent();
  }
  return PlaceAmongSiblings(world, *x) < PlaceAmongSiblings(world, *y);
}

}  // namespace

// The canvases come from the UI's own list, so a touch never walks the battlefield's objects.
void DrawList::BuildUi(const World& world) {
  Clear();
  world_ = &world;
  sizes_ = nullptr;  // a hit test needs no pictures
  targetsOnly_ = true;
  for (const Canvas* canvas : world.ui.Canvases())
    if (IsOutermostShown(*canvas)) canvases_.push_back({canvas, 0});
  std::sort(canvases_.begin(), canvases_.end(), [&world](const CanvasRoot& a, const CanvasRoot& b) {
    return ComesBefore(world, a.canvas->GetTransform(), b.canvas->GetTransform());
  });
  for (std::size_t i = 0; i < canvases_.size(); ++i)
    canvases_[i].discovery = i;
  BuildCanvases(world.camera);
}

// The sums the transform's own position, rotation and scale make walking up to the root, made
// once per object on the way down.
DrawList::Frame DrawList::Frame::Child(const Transform& child) const {
  Frame frame;
  const Vector3 local = child.localPosition;
  const Vector2 world = ToWorld(local);
  frame.position = {world.x, world.y, position.z + local.z};
  frame.rotation = rotation + child.localRotation;
  frame.scale = {scale.x * child.localScale.x, scale.y * child.localScale.y};
  float c = 1.0f, s = 0.0f;  // an unturned child (most of them) needs no trigonometry
  if (child.localRotation != 0.0f) {
    c = std::cos(child.localRotation * Deg2Rad);
    s = std::sin(child.localRotation * Deg2Rad);
  }
  // The child's axes, turned and scaled, seen through the parent's.
  const Vector2 x = Vector2{c, s} * child.localScale.x, y = Vector2{-s, c} * child.localScale.y;
  frame.columnX = columnX * x.x + columnY * x.y;
  frame.columnY = columnX * y.x + columnY * y.y;
  return frame;
}

namespace {

// Whether what was kept was kept of this one (it may be gone, and another made in its place).
bool KeptOf(const std::weak_ptr<const void>& kept, const std::shared_ptr<const void>& identity) {
  return !kept.owner_before(identity) && !identity.owner_before(kept);
}

}  // namespace

// The walk is laid out again only when the world's hierarchy has changed since.
void DrawList::KeepWalkOf(const World& world) {
  if (KeptOf(walkOf_, world.Identity()) && world.HierarchyVersion() == walkVersion_) return;
  walk_.clear();
  walkDrawings_.clear();
  frames_.assign(1, Frame{});
  for (const Transform* root : world.Roots())
    LayOutWalk(*root, 0);
  walkAssets_.assign(walkDrawings_.size(), KeptAsset{});
  paintedSlots_.clear();   // of the old walk's drawing components
  lastReadSteps_.clear();  // and its steps
  walkOf_ = world.Identity();
  walkVersion_ = world.HierarchyVersion();
}

// The sprite files kept beside the walk are good while they come from the registry given.
void DrawList::KeepAssetsOf(const SpriteSizes& sizes) {
  if (KeptOf(walkSizes_, sizes.Identity())) return;
  walkAssets_.assign(walkDrawings_.size(), KeptAsset{});
  walkSizes_ = sizes.Identity();
}

// Every object is laid out, active or not: its activity, and whether a canvas of it shows, are
// read as the frame walks.
void DrawList::LayOutWalk(const Transform& node, std::uint32_t depth) {
  const std::size_t step = walk_.size();
  const auto drawingsBegin = std::uint32_t(walkDrawings_.size());
  const std::vector<const Component*>& drawing = node.Object().DrawingComponents();
  walkDrawings_.insert(walkDrawings_.end(), drawing.begin(), drawing.end());
  walk_.push_back({.node = &node,
                   .object = std::uint32_t(node.Object().WorldIndex()),
                   .subtreeEnd = 0,
                   .depth = depth,
                   .drawingsBegin = drawingsBegin,
                   .drawingsEnd = std::uint32_t(walkDrawings_.size()),
                   .subtreeDrawingsEnd = 0});
  if (frames_.size() < depth + 2) frames_.resize(depth + 2);
  for (const Transform* child : node.Children())
    LayOutWalk(*child, depth + 1);
  walk_[step].subtreeEnd = std::uint32_t(walk_.size());
  walk_[step].subtreeDrawingsEnd = std::uint32_t(walkDrawings_.size());
}

namespace {

// How many steps ahead the walk asks for what it will read: after the GL's work of a frame few
// of the objects are still in the caches, and fetched together they arrive in the time of one.
constexpr std::size_t kFetchAhead = 8;

// The first `lines` cache lines' worth of an object, from wherever it starts.
void Fetch(const void* object, std::size_t lines = 2) {
  for (std::size_t line = 0; line < lines; ++line)
    __builtin_prefetch(static_cast<const char*>(object) + 64 * line);
}

// A sprite renderer, the largest drawing component, is two lines long and most often lies on three.
constexpr std::size_t kDrawingLines = 3;

}  // namespace

// Along last frame's route, as far as this frame has come (`ahead` is where it is on it): an
// object, its drawing components and the sprite files they drew last.
void DrawList::FetchAhead(std::size_t& ahead, std::size_t step) const {
  const std::vector<std::uint32_t>& route = lastReadSteps_;
  while (ahead < route.size() && route[ahead] <= step)
    ++ahead;
  if (ahead + kFetchAhead >= route.size()) return;
  const WalkStep& next = walk_[route[ahead + kFetchAhead]];
  Fetch(next.node);
  for (std::uint32_t c = next.drawingsBegin; c != next.drawingsEnd; ++c) {
    Fetch(walkDrawings_[c], kDrawingLines);
    if (const SpriteAsset* asset = walkAssets_[c].asset) Fetch(asset);
  }
}

// A subtree that draws nothing, or whose object is inactive, is passed over without reading any
// of its objects (the activity comes from the world's list beside its objects): in a busy battle
// over a third of the objects otherwise looked at, the pooled bullets, effects and zombies that
// wait and the objects that hold only colliders or behaviours.
void DrawList::FindDrawables() {
  readSteps_.clear();
  const std::vector<std::uint8_t>& active = world_->ActivityByIndex();
  std::size_t ahead = 0;
  for (std::size_t i = 0; i < walk_.size();) {
    const WalkStep& step = walk_[i];
    if (step.subtreeDrawingsEnd == step.drawingsBegin || !active[step.object]) {
      i = step.subtreeEnd;
      continue;
    }
    FetchAhead(ahead, i);
    readSteps_.push_back(std::uint32_t(i));
    const std::size_t first = step.drawingsBegin, last = step.drawingsEnd;
    const Canvas* shownCanvas = nullptr;
    for (std::size_t c = first; c != last && !shownCanvas; ++c) {
      if (auto* canvas = ComponentAs<const Canvas>(walkDrawings_[c]); canvas && Shows(*canvas))
        shownCanvas = canvas;
    }
    if (shownCanvas) {  // everything below belongs to the canvas
      canvases_.push_back({shownCanvas, canvases_.size()});
      i = step.subtreeEnd;
      continue;
    }
    Frame& frame = frames_[step.depth + 1];
    frame = frames_[step.depth].Child(*step.node);
    for (std::size_t c = first; c != last; ++c) {
      if (Shows(*walkDrawings_[c])) AddWorldComponent(*walkDrawings_[c], frame, std::uint32_t(c));
    }
    ++i;
  }
  lastReadSteps_.swap(readSteps_);
}

// The sprite's file: the one it drew last, unless its path has changed since.
const SpriteAsset& DrawList::AssetOf(const Sprite& sprite, std::uint32_t slot) {
  KeptAsset& kept = walkAssets_[slot];
  if (!kept.asset || kept.pathChanges != sprite.path.Changes())
    kept = {&sizes_->Asset(sprite.path), sprite.path.Changes()};
  return *kept.asset;
}

// The item is made where it stays, at the end of the list: most are sprites, and none is
// copied on the way.
void DrawList::AddWorldComponent(const Component& component, const Frame& frame,
                                 std::uint32_t slot) {
  const Camera& camera = world_->camera;
  const Placement placed = PlaceInWorld(frame.position.XY(), frame.rotation, frame.scale, camera);
  int order = 0;
  if (auto* sprite = ComponentAs<const SpriteRenderer>(&component)) {
    const SpriteAsset* asset = sprite->sprite.Empty() ? nullptr : &AssetOf(sprite->sprite, slot);
    if (!asset || !asset->box) return;
    const SvgBox& box = *asset->box;
    Placement p = placed;
    if (sprite->size) {
      p.axisX = p.axisX * (sprite->size->x * kSvgUnitsPerWorldUnit / box.width);
      p.axisY = p.axisY * (sprite->size->y * kSvgUnitsPerWorldUnit / box.height);
    }
    // A flip mirrors the picture about its pivot.
    if (sprite->flipX) p.axisX = -p.axisX;
    if (sprite->flipY) p.axisY = -p.axisY;
    DrawItem& item = items_.emplace_back();
    SetPlace(item, DrawKind::Sprite, component, p);
    Vector2 pivot = PivotOf(sprite->sprite, box);
    item.local = {-pivot.x, pivot.y - box.height, box.width, box.height};
    item.sprite = &sprite->sprite;
    item.asset = asset;
    item.color = sprite->color;
    item.flash = Clamp01(sprite->flash);
    order = sprite->order;
  } else if (auto* mesh = ComponentAs<const TextMesh>(&component)) {
    if (mesh->text.empty()) return;
    DrawItem& item = items_.emplace_back();
    SetPlace(item, DrawKind::Text, component, placed);
    item.look = std::uint32_t(texts_.size());
    texts_.push_back({.text = &mesh->text,
                      .fontSize = mesh->fontSize,
                      .anchor = mesh->alignment,
                      .bold = mesh->bold});
    item.color = mesh->color;
    order = mesh->order;
  } else if (auto* line = ComponentAs<const LineRenderer>(&component)) {
    if (line->points.size() < 2) return;
    DrawItem& item = items_.emplace_back();
    SetPlace(item, DrawKind::Line, component, placed);
    item.look = std::uint32_t(lines_.size());
    lines_.push_back({std::uint32_t(linePoints_.size()), std::uint32_t(line->points.size()),
                      line->width * camera.PixelsPerUnit()});
    for (const Vector3& point : line->points) {
      Vector2 world = line->useWorldSpace ? point.XY() : frame.ToWorld(point);
      linePoints_.push_back(camera.WorldToScreen(world));
    }
    item.color = line->color;
    order = line->order;
  } else {
    return;
  }
  items_.back().memo = slot;
  worldKeys_.push_back({order, frame.position.z, std::uint32_t(items_.size() - 1), slot});
}

void DrawList::BuildCanvases(const Camera& camera) {
  std::sort(canvases_.begin(), canvases_.end(), [](const CanvasRoot& a, const CanvasRoot& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
      return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.discovery < b.discovery;
  });
  uiBegin_ = items_.size();
  for (const CanvasRoot& root : canvases_) {
    const Transform& canvas = root.canvas->GetTransform();
    const CanvasFrame origin{.node = &canvas, .above = nullptr, .frame = Frame{}};
    AddUiSubtree(origin, camera, false, {});
  }
}

Color DrawList::TintOf(const Graphic& graphic) const {
  for (const auto& [target, tint] : tints_) {
    if (target == &graphic) return tint;
  }
  return Color::White();
}

// An object's place as seen from its canvas, made from its parent's the first time something in
// its subtree is placed: most objects of a canvas are only groups, and a hit test places only the
// pointer's targets.
const DrawList::Frame& DrawList::CanvasFrame::Get() const {
  if (!frame) frame = above->Get().Child(*node);
  return *frame;
}

void DrawList::AddUiSubtree(const CanvasFrame& place, const Camera& camera, bool clipped,
                            Rect clip) {
  const Transform& node = *place.node;
  const SceneObject& object = node.Object();
  if (!object.ActiveSelf()) return;
  const Graphic* firstGraphic = object.GetComponent<Graphic>();
  const ScrollView* scroll = object.GetComponent<ScrollView>();
  if (!targetsOnly_) AddTints(object, firstGraphic);
  std::optional<Placement> placement;
  auto placed = [&]() -> const Placement& {
    if (!placement) {
      const Frame& frame = place.Get();
      placement = PlaceOnCanvas(frame.position.XY(), frame.rotation, frame.scale, camera);
    }
    return *placement;
  };
  for (const auto& component : object.Components()) {
    auto* graphic = ComponentAs<const Graphic>(component.get());
    if (!graphic || !Shows(*graphic) || (targetsOnly_ && !graphic->raycastTarget)) continue;
    DrawItem item = PlacedItem(DrawKind::Box, *graphic, placed());
    item.local = graphic->LocalRect();
    item.clipped = clipped;
    item.clip = clip;
    item.raycastTarget = graphic->raycastTarget;
    if (!targetsOnly_) Describe(*graphic, item);
    item.memo = std::uint32_t(MemoCount());  // the next number
    items_.push_back(item);
  }
  // A scroll view shows its content only inside its window.
  if (scroll && Shows(*scroll) && firstGraphic) {
    DrawItem window = PlacedItem(DrawKind::Box, *firstGraphic, placed());
    window.local = firstGraphic->LocalRect();
    Rect bounds = ScreenBounds(window);
    clip = clipped ? Intersect(clip, bounds) : bounds;
    clipped = true;
  }
  for (const Transform* child : node.Children())
    AddUiSubtree({.node = child, .above = &place, .frame = std::nullopt}, camera, clipped, clip);
}

// A button tints its target graphic, by default the first graphic of its object.
void DrawList::AddTints(const SceneObject& object, const Graphic* firstGraphic) {
  for (const auto& component : object.Components()) {
    if (auto* button = ComponentAs<const Button>(component.get()); button && Shows(*button)) {
      const Graphic* target = button->targetGraphic ? button->targetGraphic : firstGraphic;
      if (target) tints_.emplace_back(target, button->CurrentTint());
    }
  }
}

// What a graphic paints: its colour under its button's tint, and its picture or text.
void DrawList::Describe(const Graphic& graphic, DrawItem& item) {
  item.color = graphic.color * TintOf(graphic);
  if (auto* image = ComponentAs<const Image>(&graphic)) {
    if (!image->sprite.Empty()) {
      item.kind = DrawKind::Sprite;
      item.sprite = &image->sprite;
      if (sizes_) item.asset = &sizes_->Asset(image->sprite.path);
    }
    item.fillMethod = image->fillMethod;
    item.fillOrigin = image->fillOrigin;
    item.fillAmount = Clamp01(image->fillAmount);
  } else if (auto* text = ComponentAs<const Text>(&graphic)) {
    item.kind = DrawKind::Text;
    item.look = std::uint32_t(texts_.size());
    texts_.push_back({.text = &text->text,
                      .fontSize = text->fontSize,
                      .anchor = text->alignment,
                      .bold = text->bold,
                      .outlineWidth = text->outlineWidth,
                      .outlineColor = text->outlineColor});
  }
}

namespace {

// FNV-1a over the bytes of plain values and texts, taken eight bytes a step rather than one: a
// busy frame's list is tens of kilobytes. Each step is one-to-one in the hash and in the word, so
// a change to any one word always changes the value.
class Fingerprint {
 public:
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>, "only plain values are taken byte by byte");
    AddBytes(reinterpret_cast<const unsigned char*>(&value), sizeof value);
  }
  void Add(const std::string& text) {
    Add(text.size());
    AddBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
  }
  std::uint64_t Value() const { return hash_; }

 private:
  void AddBytes(const unsigned char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    for (; count >= sizeof word; bytes += sizeof word, count -= sizeof word) {
      std::memcpy(&word, bytes, sizeof word);
      Step(word);
    }
    if (count == 0) return;
    word = 0;
    std::memcpy(&word, bytes, count);
    Step(word);
  }
  void Step(std::uint64_t word) { hash_ = (hash_ ^ word) * 1099511628211ull; }
  std::uint64_t hash_ = 14695981039346656037ull;
};

void AddText(Fingerprint& print, const TextLook& look) {
  print.Add(look.anchor);
  print.Add(look.bold);
  print.Add(look.fontSize);
  print.Add(look.outlineWidth);
  print.Add(look.outlineColor);
  print.Add(*look.text);
}

void AddLine(Fingerprint& print, const LineLook& look, const std::vector<Vector2>& points) {
  print.Add(look.width);
  for (std::uint32_t i = look.firstPoint; i < look.firstPoint + look.pointCount; ++i)
    print.Add(points[i]);
}

}  // namespace

std::uint64_t DrawList::Signature() const {
  Fingerprint print;
  if (world_) {  // the colours around the items: the picture's ground and the bars
    print.Add(world_->camera.background);
    print.Add(world_->camera.letterbox);
  }
  for (const DrawItem& item : items_) {
    print.Add(item.kind);
    print.Add(item.fillMethod);
    print.Add(item.fillOrigin);
    for (const Vector2& v : {item.origin, item.axisX, item.axisY})
      print.Add(v);
    print.Add(item.local);
    print.Add(item.color);
    print.Add(item.flash);
    print.Add(item.fillAmount);
    print.Add(item.clipped);
    if (item.clipped) print.Add(item.clip);
    if (item.sprite) print.Add(item.sprite->path.Text());
    if (item.kind == DrawKind::Text) AddText(print, TextOf(item));
    if (item.kind == DrawKind::Line) AddLine(print, LineOf(item), linePoints_);
  }
  return print.Value();
}

}  // namespace engine
