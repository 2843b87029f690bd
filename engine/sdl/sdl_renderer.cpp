#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/sdl/texture_format.h"
#include "engine/world.h"

namespace engine::sdl {

namespace {

// Each channel to its nearest level: clamped, it is never negative, so adding a half and cutting
// off rounds it without a call into the maths library.
SDL_Color ToSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Raster scales go up in quarter octaves, so a sprite that grows or shrinks smoothly is
// re-rasterised a few times, not every frame; never below the needed size.
constexpr float kStepsPerOctave = 4.0f;

float QuantisedScale(float scale) {
  return std::exp2(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-3f) / kStepsPerOctave);
}

// Whether QuantisedScale takes `needed` to `step`, without the logarithms: the step holds the
// scales above the one below it, up to itself. The bottom is kept a little higher than the
// rounding in QuantisedScale puts it, so that no scale is held that would go to another step.
bool InStep(float needed, float step) {
  constexpr float kStepBelow = 0.8408964f;  // 2^(-1/4), a quarter octave down
  return needed <= step && needed > step * kStepBelow * 1.001f;
}

// How many raster pixels a sprite needs per SVG unit: the more of its two axes.
float NeededScale(const SvgBox& box, const Rect& local, Vector2 pixelScale) {
  return std::max(local.w * pixelScale.x / box.width, local.h * pixelScale.y / box.height);
}

// Rasters stay within what any renderer holds; a larger sprite is drawn magnified.
constexpr int kMaxRasterSide = 4096;

int MaxRasterSide(const SDL_RendererInfo& info) {
  int side = kMaxRasterSide;
  if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
  if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
  return side;
}

// SDL's software triangle blitter interpolates texels in 32-bit integers: a triangle's doubled
// area (in half pixels, so four times the pixel figure) times a texel coordinate must stay below
// 2^31, or it reads the texture at wild addresses (a garbled picture or a crash). This budget for
// doubled pixel area × texels keeps a margin of four.
constexpr double kSoftwareTriangleBudget = double(1 << 27);

double DoubledArea(const SDL_Vertex* t) {
  double ax = t[1].position.x - t[0].position.x, ay = t[1].position.y - t[0].position.y;
  double bx = t[2].position.x - t[0].position.x, by = t[2].position.y - t[0].position.y;
  return std::fabs(ax * by - ay * bx);
}

// The largest texel coordinate a triangle reads from a texture of `size` pixels.
double TexelReach(const SDL_Vertex* t, SDL_Point size) {
  double reach = 1.0;
  for (int i = 0; i < 3; ++i) {
    reach = std::max({reach, std::fabs(double(t[i].tex_coord.x)) * size.x,
                      std::fabs(double(t[i].tex_coord.y)) * size.y});
  }
  return reach;
}

TextCache::LineAlign LineAlignOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return TextCache::LineAlign::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return TextCache::LineAlign::Right;
    default:
      return TextCache::LineAlign::Center;
  }
}

// Where a block of `size` sits in `box` (local units, y up) for an anchor.
Vector2 AnchoredCorner(TextAnchor anchor, Rect box, Vector2 size) {
  int column = static_cast<int>(anchor) % 3;  // left, centre, right
  int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
  float x = box.x + (box.w - size.x) * 0.5f * static_cast<float>(column);
  float y = box.y + (box.h - size.y) * 0.5f * static_cast<float>(2 - row);
  return {x, y};
}

// The part of a box (and of its texture) that a linear fill shows.
void CropForFill(FillMethod method, FillOrigin origin, float amount, Rect& local, Rect& uv) {
  if (method == FillMethod::Horizontal) {
    float cut = local.w * (1.0f - amount);
    if (origin == FillOrigin::Right) local.x += cut, uv.x += uv.w * (1.0f - amount);
    local.w -= cut;
    uv.w *= amount;
  } else if (method == FillMethod::Vertical) {
    float cut = local.h * (1.0f - amount);
    // Texture rows run top-down, local y runs up.
    if (origin == FillOrigin::Top) {
      local.y += cut;
    } else {
      uv.y += uv.h * (1.0f - amount);
    }
    local.h -= cut;
    uv.h *= amount;
  }
}

SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          a.color,
          {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Cuts a convex polygon to the side of an edge where `inside` (a signed distance) is >= 0.
template <class Distance>
void ClipPolygon(std::vector<SDL_Vertex>& polygon, std::vector<SDL_Vertex>& scratch,
                 Distance inside) {
  scratch.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const SDL_Vertex& a = polygon[i];
    const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
    float da = inside(a.position), db = inside(b.position);
    if (da >= 0) scratch.push_back(a);
    if ((da >= 0) != (db >= 0)) scratch.push_back(Mix(a, b, da / (da - db)));
  }
  polygon.swap(scratch);
}

// Halves a triangle across its longest side: two triangles of half the area, same winding.
void Bisect(const SDL_Vertex* t, SDL_Vertex* first, SDL_Vertex* second) {
  auto lengthSquared = [t](int i) {
    const SDL_FPoint &a = t[i].position, &b = t[(i + 1) % 3].position;
    return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
  };
  int longest = 0;
  for (int i = 1; i < 3; ++i) {
    if (lengthSquared(i) > lengthSquared(longest)) longest = i;
  }
  const SDL_Vertex& a = t[longest];
  const SDL_Vertex& b = t[(longest + 1) % 3];
  const SDL_Vertex& opposite = t[(longest + 2) % 3];
  SDL_Vertex middle = Mix(a, b, 0.5f);
  first[0] = a, first[1] = middle, first[2] = opposite;
  second[0] = middle, second[1] = b, second[2] = opposite;
}

// Four corners as two triangles: the first two corners lie along one edge, the last two along
// the opposite one.
constexpr int kQuadIndices[] = {0, 1, 2, 2, 1, 3};

SDL_Texture* WhiteTexel(SDL_Renderer* renderer) {
  SDL_Texture* texture =
      ReadyToDraw(SDL_CreateTexture(renderer, kTexturePixelFormat, SDL_TEXTUREACCESS_STATIC, 1, 1));
  const Uint32 white = 0xffffffff;
  if (texture) SDL_UpdateTexture(texture, nullptr, &white, 4);
  return texture;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const Resources& resources)
    : renderer_(renderer),
      resources_(resources),
      sizes_([&resources](const std::string& path) { return resources.FullPath(path, ".svg"); }),
      sprites_(renderer),
      texts_(renderer, resources.FullPath("fonts/DejaVuSans.ttf"),
             resources.FullPath("fonts/DejaVuSans-Bold.ttf")) {
  SDL_RendererInfo info{};  // stays empty, so without limits, when the query fails
  SDL_GetRendererInfo(renderer, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  maxRasterSide_ = MaxRasterSide(info);
  if (!software_) white_.reset(WhiteTexel(renderer));
}

bool SdlRenderer::Draw(World& world) {
  BuildList(world);
  const std::uint64_t picture = list_.Signature();
  // A still screen is not drawn again: the shown picture stays, and the time is the CPU's.
  if (shownPicture_ && *shownPicture_ == picture) return false;
  Paint(world);
  SDL_RenderPresent(renderer_);
  shownPicture_ = picture;
  return true;
}

void SdlRenderer::DrawFrame(World& world) {
  BuildList(world);
  Paint(world);
}

void SdlRenderer::BuildList(World& world) {
  FitToOutput(world);
  list_.Build(world, sizes_);
  drawnFrame_ = world.time.Frame();
}

void SdlRenderer::FitToOutput(World& world) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (world.camera.ScreenSize() != Vector2(float(width), float(height))) {
    world.camera.SetScreenSize(width, height);
  }
  if (world.camera.Viewport() != viewport_) {
    viewport_ = world.camera.Viewport();
    // The software renderer (screenshots) keeps a texture per raster.
    sprites_.UsePages(software_ ? PageSize{} : PageSizeFor(viewport_.h, maxRasterSide_));
    texts_.Clear();
    shownPicture_.reset();
  }
}

void SdlRenderer::Paint(World& world) {
  // The bars: the whole output is cleared in the letterbox colour, then the picture's background
  // is laid and everything is clipped to the picture. A picture that fills the output has no
  // bars, and the clear lays its background (one layer fewer for the GL to fill).
  const Vector2 output = world.camera.ScreenSize();
  const bool hasBars = viewport_ != Rect{0.0f, 0.0f, output.x, output.y};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Color clear = ToSdl(hasBars ? world.camera.letterbox : world.camera.background);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  clipSet_ = false;
  if (hasBars) FillPicture(world.camera.background);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  DropTexturesTheSceneNoLongerDraws(world);
  const std::vector<engine::DrawItem>& items = list_.Items();
  if (spriteMemos_.size() < list_.MemoCount()) {
    spriteMemos_.resize(list_.MemoCount());
    textMemos_.resize(list_.MemoCount());
  }
  for (const engine::DrawItem& item : items) {
    SetClip(item);
    DrawItem(item);
  }
  FlushBatch();
  sprites_.EndFrame();
  texts_.EndFrame();
}

// The picture's ground, opaque: on the GL one more quad, from the white texel.
void SdlRenderer::FillPicture(Color background) {
  SetClip(viewport_);
  const SDL_Color c = ToSdl(background.WithAlpha(1.0f));
  if (!white_) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    const SDL_FRect picture{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    SDL_RenderFillRectF(renderer_, &picture);
    return;
  }
  const Rect& v = viewport_;
  const SDL_Vertex corners[] = {{{v.x, v.y}, c, {0, 0}},
                                {{v.x + v.w, v.y}, c, {0, 0}},
                                {{v.x, v.y + v.h}, c, {0, 0}},
                                {{v.x + v.w, v.y + v.h}, c, {0, 0}}};
  SubmitQuad(white_.get(), corners);
}

void SdlRenderer::SetClip(const engine::DrawItem& item) {
  if (!item.clipped && clipSet_ && clip_ == viewport_) return;  // most items, one after another
  Rect clip = viewport_;
  if (item.clipped) {
    float x0 = std::max(clip.x, item.clip.x), y0 = std::max(clip.y, item.clip.y);
    float x1 = std::min(clip.x + clip.w, item.clip.x + item.clip.w);
    float y1 = std::min(clip.y + clip.h, item.clip.y + item.clip.h);
    clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  SetClip(clip);
}

void SdlRenderer::SetClip(Rect clip) {
  if (clipSet_ && clip == clip_) return;
  FlushBatch();  // what is batched was meant for the old rectangle
  clip_ = clip;
  clipSet_ = true;
  SDL_Rect pixels{static_cast<int>(std::lround(clip.x)), static_cast<int>(std::lround(clip.y)),
                  static_cast<int>(std::lround(clip.w)), static_cast<int>(std::lround(clip.h))};
  SDL_RenderSetClipRect(renderer_, &pixels);
  if (observer_) observer_->Clipped(pixels);
}

namespace {

// Edges included.
bool InClip(SDL_FPoint p, const Rect& clip) {
  return !(p.x < clip.x || p.y < clip.y || p.x > clip.x + clip.w || p.y > clip.y + clip.h);
}

bool WhollyInside(const SDL_Vertex* vertices, const int* indices, int indexCount, Rect clip) {
  for (int i = 0; i < indexCount; ++i)
    if (!InClip(vertices[indices[i]].position, clip)) return false;
  return true;
}

bool WhollyInside(const SDL_Vertex (&corners)[4], const Rect& clip) {
  return std::all_of(std::begin(corners), std::end(corners),
                     [&clip](const SDL_Vertex& corner) { return InClip(corner.position, clip); });
}

}  // namespace

void SdlRenderer::CutToClip(const SDL_Vertex* vertices, const int* indices, int indexCount,
                            std::vector<SDL_Vertex>& out) {
  const Rect c = clip_;
  if (WhollyInside(vertices, indices, indexCount, c)) {
    for (int i = 0; i < indexCount; ++i)
      out.push_back(vertices[indices[i]]);
    return;
  }
  // Triangles are cut to the clip rectangle first: parts far off screen cost nothing, and the
  // software renderer is not given coordinates it cannot cope with.
  for (int i = 0; i + 2 < indexCount; i += 3) {
    polygon_.assign({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
    ClipPolygon(polygon_, scratch_, [&](SDL_FPoint p) { return p.x - c.x; });
    ClipPolygon(polygon_, scratch_, [&](SDL_FPoint p) { return c.x + c.w - p.x; });
    ClipPolygon(polygon_, scratch_, [&](SDL_FPoint p) { return p.y - c.y; });
    ClipPolygon(polygon_, scratch_, [&](SDL_FPoint p) { return c.y + c.h - p.y; });
    for (std::size_t k = 1; k + 1 < polygon_.size(); ++k) {
      out.insert(out.end(), {polygon_[0], polygon_[k], polygon_[k + 1]});
    }
  }
}

// Runs of one texture under one clip rectangle go to SDL as one geometry call: room for `count`
// more vertices of the run. The batch is batch_[0, batchSize_); the vector only grows.
SDL_Vertex* SdlRenderer::BatchRoom(SDL_Texture* texture, std::size_t count) {
  if (!texture) texture = white_.get();  // a fill
  if (texture != batchTexture_) FlushBatch();
  batchTexture_ = texture;
  if (batchSize_ + count > batch_.size())
    batch_.resize(std::max(2 * batch_.size(), batchSize_ + count));
  SDL_Vertex* room = batch_.data() + batchSize_;
  batchSize_ += count;
  return room;
}

// A quad wholly inside the clip rectangle (most of them) joins the batch as its two triangles at
// once; any other is cut to the rectangle first.
void SdlRenderer::SubmitQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
  if (software_ || !WhollyInside(corners, clip_)) {
    Submit(texture, corners, kQuadIndices, 6);
    return;
  }
  SDL_Vertex* room = BatchRoom(texture, 6);  // the two triangles of kQuadIndices
  room[0] = corners[0], room[1] = corners[1], room[2] = corners[2];
  room[3] = corners[2], room[4] = corners[1], room[5] = corners[3];
}

void SdlRenderer::Submit(SDL_Texture* texture, const SDL_Vertex* vertices, const int* indices,
                         int indexCount) {
  clipped_.clear();
  CutToClip(vertices, indices, indexCount, clipped_);
  if (!software_) {
    std::copy(clipped_.begin(), clipped_.end(), BatchRoom(texture, clipped_.size()));
    return;
  }
  // SDL's software renderer turns pairs of triangles that form a rectangle into a plain copy,
  // which loses a texture turned by a quarter; one triangle at a time keeps the mapping, and a
  // big one goes in pieces its integer texel arithmetic copes with.
  SDL_Point textureSize{0, 0};
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureSize.x, &textureSize.y);
  for (std::size_t i = 0; i < clipped_.size(); i += 3) {
    SubmitSoftwareTriangle(texture, textureSize, &clipped_[i]);
  }
}

void SdlRenderer::FlushBatch() {
  if (batchSize_ > 0) RenderGeometry(batchTexture_, batch_.data(), static_cast<int>(batchSize_));
  batchSize_ = 0;
}

void SdlRenderer::RenderGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count) {
  SDL_RenderGeometry(renderer_, texture, vertices, count, nullptr, 0);
  if (observer_) observer_->Drew(texture, vertices, count);
}

void SdlRenderer::SubmitSoftwareTriangle(SDL_Texture* texture, SDL_Point textureSize,
                                         const SDL_Vertex* triangle) {
  pieces_.assign(triangle, triangle + 3);
  while (!pieces_.empty()) {
    SDL_Vertex piece[3];
    std::copy(pieces_.end() - 3, pieces_.end(), piece);
    pieces_.resize(pieces_.size() - 3);
    // Untextured triangles are filled without texel arithmetic and never need cutting; a piece
    // of about a pixel (or with no sensible area at all) is drawn as it is, so cutting ends.
    double area = DoubledArea(piece);
    if (texture && area > 2.0 && area * TexelReach(piece, textureSize) > kSoftwareTriangleBudget) {
      pieces_.resize(pieces_.size() + 6);
      Bisect(piece, &pieces_[pieces_.size() - 6], &pieces_[pieces_.size() - 3]);
      continue;
    }
    RenderGeometry(texture, piece, 3);
  }
}

void SdlRenderer::DrawItem(const engine::DrawItem& item) {
  switch (item.kind) {
    case DrawKind::Sprite:
      DrawSprite(item, spriteMemos_[item.memo]);
      break;
    case DrawKind::Box:
      DrawBox(item);
      break;
    case DrawKind::Text:
      DrawText(item);
      break;
    case DrawKind::Line:
      DrawLine(item);
      break;
  }
}

const SpriteAsset& SdlRenderer::AssetOf(const engine::DrawItem& item) {
  return item.asset ? *item.asset : sizes_.Asset(item.sprite->path);
}

std::optional<SdlRenderer::SpriteRaster> SdlRenderer::RasterOf(const engine::DrawItem& item) {
  return RasterOf(AssetOf(item), item.local, item.PixelScale());
}

// The drawing painted last frame is most often the same sprite at the same size (moving does not
// change it), or turned or scaled a little, which keeps it within its step of raster scales: its
// raster is worked out again only when neither holds.
const std::optional<SdlRenderer::SpriteRaster>& SdlRenderer::RasterOf(const engine::DrawItem& item,
                                                                      SpriteMemo& memo) {
  const SpriteAsset& asset = AssetOf(item);
  const SpriteMemo::Inputs inputs{
      &asset, item.local.w, item.local.h, {item.axisX.SqrMagnitude(), item.axisY.SqrMagnitude()}};
  if (memo.from == inputs) return memo.raster;
  const Vector2 pixelScale = item.PixelScale();
  const bool kept = memo.from && memo.from->SameBox(inputs) && memo.raster &&
                    InStep(NeededScale(*asset.box, item.local, pixelScale), memo.raster->scale);
  memo.from = inputs;
  if (!kept) memo.raster = RasterOf(asset, item.local, pixelScale);
  return memo.raster;
}

std::optional<SdlRenderer::SpriteRaster> SdlRenderer::RasterOf(const SpriteAsset& asset,
                                                               const Rect& local,
                                                               Vector2 pixelScale) const {
  const std::optional<SvgBox>& box = asset.box;
  if (!box || local.w <= 0.0f || local.h <= 0.0f) return std::nullopt;
  const float needed = NeededScale(*box, local, pixelScale);
  if (needed <= 0.0f) return std::nullopt;
  const float step = QuantisedScale(needed);
  const float scale = std::min(step, float(maxRasterSide_) / std::max(box->width, box->height));
  // Clamped as well: rounding up must not push a raster past what the renderer's textures hold.
  auto pixels = [this](float side) {
    return std::clamp(static_cast<int>(std::ceil(side)), 1, maxRasterSide_);
  };
  return SpriteRaster{&asset, pixels(box->width * scale), pixels(box->height * scale), step};
}

// A new scene's rasters are made only once the old scene's are freed, so the two never take
// memory together.
void SdlRenderer::DropTexturesTheSceneNoLongerDraws(World& world) {
  if (world.ActiveSceneName() == paintedScene_) return;
  paintedScene_ = world.ActiveSceneName();
  for (const engine::DrawItem& item : list_.Items()) {
    if (item.kind != DrawKind::Sprite) continue;
    if (const auto raster = RasterOf(item)) {
      sprites_.Keep(*raster->asset, raster->width, raster->height);
      if (item.flash > 0.0f) sprites_.Keep(*raster->asset, raster->width, raster->height, true);
    }
  }
  sprites_.DropAllNotKept();
}

namespace {

// A part of a raster's texture coordinates in the part of its texture the raster takes.
Rect Within(const SDL_FRect& area, Rect uv) {
  return {area.x + uv.x * area.w, area.y + uv.y * area.h, uv.w * area.w, uv.h * area.h};
}

}  // namespace

void SdlRenderer::DrawSprite(const engine::DrawItem& item, SpriteMemo& memo) {
  const std::optional<SpriteRaster>& raster = RasterOf(item, memo);
  if (!raster) return;
  const SpriteAsset& asset = *raster->asset;
  const int width = raster->width, height = raster->height;
  const SpriteTexture picture = sprites_.Get(asset, width, height, false, memo.picture);
  if (!picture) return;

  auto drawWith = [&](const SpriteTexture& drawn, Color color, SDL_Color sdlColor) {
    const SDL_FRect& area = drawn.area;
    if (item.fillMethod == FillMethod::None) {  // most sprites: the whole raster
      DrawQuad(item, drawn.texture, item.local, {area.x, area.y, area.w, area.h}, sdlColor);
      return;
    }
    if (item.fillMethod == FillMethod::Radial) {
      DrawRadial(item, drawn.texture, Within(drawn.area, {0, 0, 1, 1}), color);
      return;
    }
    Rect local = item.local, uv{0, 0, 1, 1};
    CropForFill(item.fillMethod, item.fillOrigin, item.fillAmount, local, uv);
    DrawQuad(item, drawn.texture, local, Within(drawn.area, uv), sdlColor);
  };
  // Most sprites keep their colour from frame to frame.
  if (memo.color != item.color) {
    memo.color = item.color;
    memo.sdlColor = ToSdl(item.color);
  }
  drawWith(picture, item.color, memo.sdlColor);
  if (item.flash > 0.0f) {
    if (const SpriteTexture white = sprites_.Get(asset, width, height, true, memo.silhouette)) {
      const Color flash = Color::White().WithAlpha(item.flash * item.color.a);
      drawWith(white, flash, ToSdl(flash));
    }
  }
}

void SdlRenderer::DrawBox(const engine::DrawItem& item) {
  if (item.fillMethod == FillMethod::Radial) {
    DrawRadial(item, nullptr, {0, 0, 1, 1}, item.color);
    return;
  }
  Rect local = item.local, uv{0, 0, 1, 1};
  CropForFill(item.fillMethod, item.fillOrigin, item.fillAmount, local, uv);
  DrawQuad(item, nullptr, local, uv, ToSdl(item.color));
}

namespace {

// A text wider than its box (outline included) is drawn at the largest size that fits, so a label
// never runs over the edges of its button.
int FittingPixelSize(const engine::DrawItem& item, const TextCache::Texture& whole, int pixelSize,
                     float pixelScaleX) {
  if (item.local.w <= 0.0f || !whole.texture) return pixelSize;
  const float width = static_cast<float>(whole.width) / pixelScaleX;
  if (width <= item.local.w) return pixelSize;
  return std::max(1, static_cast<int>(std::floor(pixelSize * item.local.w / width)));
}

}  // namespace

void SdlRenderer::DrawText(const engine::DrawItem& item) {
  const TextLook& look = list_.TextOf(item);
  TextMemo& memo = textMemos_[item.memo];
  Vector2 pixelScale = item.PixelScale();
  if (pixelScale.x <= 0.0f || pixelScale.y <= 0.0f) return;
  int pixelSize = static_cast<int>(std::lround(look.fontSize * pixelScale.y));
  if (pixelSize < 1) return;
  int outline = static_cast<int>(std::lround(look.outlineWidth * pixelScale.y));
  const TextCache::LineAlign align = LineAlignOf(look.anchor);
  // The text as drawn, outline included: it is measured, and drawn as the outline (or, without
  // one, as the text itself) unless it has to be made smaller.
  TextCache::Texture whole =
      texts_.Get(*look.text, pixelSize, look.bold, align, outline, memo.whole);
  if (const int fitting = FittingPixelSize(item, whole, pixelSize, pixelScale.x);
      fitting < pixelSize) {
    outline = outline * fitting / pixelSize;
    pixelSize = fitting;
    whole = texts_.Get(*look.text, pixelSize, look.bold, align, outline, memo.fitted);
  }
  const TextCache::Texture text =
      outline > 0 ? texts_.Get(*look.text, pixelSize, look.bold, align, 0, memo.text) : whole;
  if (!text.texture) return;
  Vector2 size{text.width / pixelScale.x, text.height / pixelScale.y};
  Vector2 corner = AnchoredCorner(look.anchor, item.local, size);
  if (outline > 0 && whole.texture) {
    Vector2 offset{outline / pixelScale.x, outline / pixelScale.y};
    Rect around{corner.x - offset.x, corner.y - offset.y, whole.width / pixelScale.x,
                whole.height / pixelScale.y};
    DrawQuad(item, whole.texture, around, {0, 0, 1, 1}, ToSdl(look.outlineColor));
  }
  DrawQuad(item, text.texture, {corner.x, corner.y, size.x, size.y}, {0, 0, 1, 1},
           ToSdl(item.color));
}

void SdlRenderer::DrawLine(const engine::DrawItem& item) {
  const auto& points = list_.LinePoints();
  const LineLook& line = list_.LineOf(item);
  SDL_Color color = ToSdl(item.color);
  float half = line.width * 0.5f;
  vertices_.clear();
  indices_.clear();
  for (std::size_t i = line.firstPoint; i + 1 < line.firstPoint + line.pointCount; ++i) {
    Vector2 a = points[i], b = points[i + 1];
    Vector2 across = Vector2{a.y - b.y, b.x - a.x}.Normalized() * half;
    int base = static_cast<int>(vertices_.size());
    for (Vector2 p : {a + across, a - across, b + across, b - across}) {
      vertices_.push_back({{p.x, p.y}, color, {0, 0}});
    }
    for (int index : kQuadIndices)
      indices_.push_back(base + index);
  }
  Submit(nullptr, vertices_.data(), indices_.data(), static_cast<int>(indices_.size()));
}

void SdlRenderer::DrawQuad(const engine::DrawItem& item, SDL_Texture* texture, const Rect& local,
                           const Rect& uv, SDL_Color c) {
  if (local.w <= 0.0f || local.h <= 0.0f || c.a == 0) return;
  // Local y runs up, texture rows down: the local top edge takes the texture's first row. Each
  // edge's offset along its axis is worked out once for the two corners on it.
  const Vector2 left = item.origin + item.axisX * local.x;
  const Vector2 right = item.origin + item.axisX * (local.x + local.w);
  const Vector2 top = item.axisY * (local.y + local.h), bottom = item.axisY * local.y;
  const float firstColumn = uv.x, lastColumn = uv.x + uv.w, firstRow = uv.y, lastRow = uv.y + uv.h;
  auto corner = [c](Vector2 p, float u, float v) { return SDL_Vertex{{p.x, p.y}, c, {u, v}}; };
  const SDL_Vertex quad[] = {
      corner(left + top, firstColumn, firstRow), corner(right + top, lastColumn, firstRow),
      corner(left + bottom, firstColumn, lastRow), corner(right + bottom, lastColumn, lastRow)};
  SubmitQuad(texture, quad);
}

void SdlRenderer::DrawRadial(const engine::DrawItem& item, SDL_Texture* texture, Rect area,
                             Color color) {
  float sweep = Clamp01(item.fillAmount) * 360.0f;
  const Rect& r = item.local;
  if (sweep <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return;
  float start = 90.0f;  // top, clockwise
  if (item.fillOrigin == FillOrigin::Right) start = 0.0f;
  if (item.fillOrigin == FillOrigin::Bottom) start = -90.0f;
  if (item.fillOrigin == FillOrigin::Left) start = 180.0f;

  // Steps of at most 5°, plus the box's corners so the fan covers them exactly.
  std::vector<float>& angles = angles_;
  angles.clear();
  for (float a = 0.0f; a < sweep; a += 5.0f)
    angles.push_back(a);
  angles.push_back(sweep);
  float cornerAngle = std::atan2(r.h, r.w) * Rad2Deg;
  for (float corner :
       {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle}) {
    float along = std::fmod(start - corner + 720.0f, 360.0f);  // clockwise from the start
    if (along < sweep) angles.push_back(along);
  }
  std::sort(angles.begin(), angles.end());

  Vector2 centre = r.Center();
  SDL_Color c = ToSdl(color);
  auto vertexAt = [&](Vector2 local) {
    Vector2 p = item.ToScreen(local);
    SDL_FPoint uv{area.x + area.w * (local.x - r.x) / r.w,
                  area.y + area.h * (1.0f - (local.y - r.y) / r.h)};
    return SDL_Vertex{{p.x, p.y}, c, uv};
  };
  vertices_.clear();
  indices_.clear();
  vertices_.push_back(vertexAt(centre));
  for (float along : angles) {
    float a = (start - along) * Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float reach = std::min(std::fabs(d.x) > 1e-6f ? r.w * 0.5f / std::fabs(d.x) : 1e9f,
                           std::fabs(d.y) > 1e-6f ? r.h * 0.5f / std::fabs(d.y) : 1e9f);
    vertices_.push_back(vertexAt(centre + d * reach));
  }
  for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
    indices_.insert(indices_.end(), {0, i, i + 1});
  }
  Submit(texture, vertices_.data(), indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine::sdl
