#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

// White text rasterised with SDL_ttf (tinted when drawn), one texture per (text, pixel size,
// weight, line alignment, outline). Each weight's font is opened once and set to the size a
// text needs (a face per size would hold its own copy of the font's tables); textures not used
// for a while are freed.
class TextCache {
  struct Entry;

 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  enum class LineAlign { Left, Center, Right };

  TextCache(SDL_Renderer* renderer, std::filesystem::path regularFont,
            std::filesystem::path boldFont);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Lines break at '\n' only. An outline > 0 gives the glyphs grown by that many pixels (draw
  // it under the plain text). Empty text or a missing font gives no texture.
  Texture Get(std::string_view text, int pixelSize, bool bold, LineAlign align, int outline = 0);
  // What a Get found, for the same Get of a later frame to take without building its key or
  // looking it up: good until the cache frees any text.
  class Remembered {
   private:
    friend class TextCache;
    Entry* entry = nullptr;
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    LineAlign align = LineAlign::Left;
    int outline = 0;
    std::uint64_t freed = 0;  // the cache's count of freed texts when it was found
  };
  Texture Get(std::string_view text, int pixelSize, bool bold, LineAlign align, int outline,
              Remembered& remembered);

  // Frees the texts not used during the last `framesUnused` frames, and starts a new frame.
  void EndFrame(int framesUnused = 120);
  void Clear();
  std::size_t TextureCount() const { return textures_.size(); }

 private:
  struct Entry {
    Texture texture;
    int64_t lastUsed = 0;
  };
  TTF_Font* Font(int pixelSize, bool bold, int outline);
  void CloseFonts();
  Entry* Find(std::string_view text, int pixelSize, bool bold, LineAlign align, int outline);
  void Free(std::unordered_map<std::string, Entry>::iterator it);

  SDL_Renderer* renderer_;
  struct Face {
    std::filesystem::path file;
    bool opened = false;   // at some size, once
    bool missing = false;  // looked for once, and not opened
  };
  Face regular_, bold_;
  // A font opened for each face, size and outline drawn lately: changing the size or the outline
  // of an opened font throws its rendered glyphs away, and a counter is drawn at three of them
  // at once. Each takes some 220 KB, so only the few used last stay open.
  static constexpr std::size_t kFontsKept = 6;
  struct OpenFont {
    bool bold;
    int pixelSize;
    int outline;
    TTF_Font* font;
    std::uint64_t lastUse;
  };
  std::vector<OpenFont> fonts_;
  std::uint64_t fontUses_ = 0;
  std::unordered_map<std::string, Entry> textures_;
  std::string key_;
  int64_t frame_ = 0;
  int64_t leastRecentUse_ = 0;  // no text was last used before this frame
  std::uint64_t freed_ = 0;     // texts freed so far: what was remembered before may be gone
};

}  // namespace engine::sdl
