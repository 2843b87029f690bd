#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw_list.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/text_cache.h"
#include "engine/sprite.h"

namespace engine::sdl {

// Sees what the renderer hands to SDL after clearing the output, in order: the drawing benchmark
// replays it as the plain SDL program that draws the same picture.
class GeometryObserver {
 public:
  virtual ~GeometryObserver() = default;
  virtual void Clipped(const SDL_Rect& clip) = 0;
  virtual void Drew(SDL_Texture* texture, const SDL_Vertex* vertices, int count) = 0;
};

// Draws a world through an SDL renderer: black bars around the camera's 16:9 picture, the world
// and the canvases inside it. Sprites are rasterised at the size the screen shows them (rounded
// up to quarter-octave steps so scale animations reuse rasters), again whenever the picture's
// size changes. Play uses an accelerated renderer; screenshots a software one.
class SdlRenderer : public Renderer {
 public:
  // `renderer` is not owned. Fonts come from assets/fonts.
  SdlRenderer(SDL_Renderer* renderer, const Resources& resources);

  // Fits the camera to the renderer's output, draws and presents.
  bool Draw(World& world) override;
  const DrawList* LastFrame(std::int64_t& frame) const override {
    frame = drawnFrame_;
    return &list_;
  }
  // The same without presenting (for reading the pixels back): the list built, then painted.
  void DrawFrame(World& world);
  // Fits the camera to the output and builds the frame's list.
  void BuildList(World& world);
  // Hands the list built to SDL.
  void Paint(World& world);

  SpriteCache& Sprites() { return sprites_; }
  void SetObserver(GeometryObserver* observer) { observer_ = observer; }

 private:
  void FitToOutput(World& world);
  void FillPicture(Color background);
  // The raster a sprite item is drawn from; none when it draws nothing.
  struct SpriteRaster {
    const SpriteAsset* asset;
    int width;
    int height;
    float scale;  // the step of raster scales it was made for (before any limit on its size)
  };
  // What was found for a sprite drawing last frame: its raster, what that was worked out from,
  // and its textures.
  struct SpriteMemo {
    struct Inputs {
      const SpriteAsset* asset;
      float width;  // of the item's local box
      float height;
      Vector2 squaredPixelScale;  // what its pixels per unit are worked out from
      bool operator==(const Inputs&) const = default;
      bool SameBox(const Inputs& other) const {
        return asset == other.asset && width == other.width && height == other.height;
      }
    };
    // What a plain sprite reads comes first, on as few cache lines as may be.
    std::optional<Inputs> from;
    std::optional<SpriteRaster> raster;
    SpriteCache::Remembered picture;
    std::optional<Color> color;  // the colour last drawn here, and as SDL takes it
    SDL_Color sdlColor{};
    SpriteCache::Remembered silhouette;
  };
  // A text's textures: whole at full size (outline included), whole made smaller to fit, and
  // plain.
  struct TextMemo {
    TextCache::Remembered whole, fitted, text;
  };
  void DrawItem(const engine::DrawItem& item);
  const SpriteAsset& AssetOf(const engine::DrawItem& item);
  std::optional<SpriteRaster> RasterOf(const engine::DrawItem& item);
  const std::optional<SpriteRaster>& RasterOf(const engine::DrawItem& item, SpriteMemo& memo);
  std::optional<SpriteRaster> RasterOf(const SpriteAsset& asset, const Rect& local,
                                       Vector2 pixelScale) const;
  void DropTexturesTheSceneNoLongerDraws(World& world);
  void DrawSprite(const engine::DrawItem& item, SpriteMemo& memo);
  void DrawBox(const engine::DrawItem& item);
  void DrawText(const engine::DrawItem& item);
  void DrawLine(const engine::DrawItem& item);
  void DrawQuad(const engine::DrawItem& item, SDL_Texture* texture, const Rect& local,
                const Rect& uv, SDL_Color color);
  // `area`: the texture coordinates of the box's corners (the raster's part of its texture).
  void DrawRadial(const engine::DrawItem& item, SDL_Texture* texture, Rect area, Color color);
  void SetClip(const engine::DrawItem& item);
  void SetClip(Rect clip);
  void Submit(SDL_Texture* texture, const SDL_Vertex* vertices, const int* indices, int indexCount);
  void SubmitQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
  SDL_Vertex* BatchRoom(SDL_Texture* texture, std::size_t count);
  // Appends the triangles to `out`, cut to the clip rectangle unless wholly inside it.
  void CutToClip(const SDL_Vertex* vertices, const int* indices, int indexCount,
                 std::vector<SDL_Vertex>& out);
  void FlushBatch();
  void RenderGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count);
  void SubmitSoftwareTriangle(SDL_Texture* texture, SDL_Point textureSize,
                              const SDL_Vertex* triangle);

  SDL_Renderer* renderer_;
  const Resources& resources_;
  SpriteSizes sizes_;
  SpriteCache sprites_;
  TextCache texts_;
  DrawList list_;
  Rect viewport_;
  std::optional<std::uint64_t> shownPicture_;
  std::int64_t drawnFrame_ = -1;  // the frame whose list list_ holds
  std::string paintedScene_;      // the scene of the last frame painted
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<float> angles_;  // of a radial fill's fan
  // By the drawing's number (DrawItem::memo), which stays while items come and go before it.
  std::vector<SpriteMemo> spriteMemos_;
  std::vector<TextMemo> textMemos_;
  Rect clip_;
  bool clipSet_ = false;           // whether clip_ is the renderer's clip rectangle in this frame
  std::vector<SDL_Vertex> batch_;  // triangles of one texture waiting for one geometry call
  std::size_t batchSize_ = 0;      // how much of batch_ they take
  SDL_Texture* batchTexture_ = nullptr;
  bool software_ = false;
  // One white texel that the GL draws fills from, so that everything it draws is drawn one way
  // (textured, blended, in one pixel format): each other way costs the GL a program of its own.
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> white_{nullptr, SDL_DestroyTexture};
  GeometryObserver* observer_ = nullptr;
  int maxRasterSide_ = 0;  // the largest raster side the renderer's textures hold
  std::vector<SDL_Vertex> polygon_, scratch_, clipped_, pieces_;
};

}  // namespace engine::sdl
