/*
 * Turns UTF-8 text into textures with SDL_ttf and keeps both the textures and the open fonts for
 * later frames. Both forms of Get rely on Find, which looks the text up by a key of all its
 * settings and, on a miss, takes a font from Font, renders and uploads. Each use stamps the entry
 * with frame_, which EndFrame compares before moving on to the next frame. Every freed entry
 * raises freed_, which tells a Remembered that its pointer may be stale.
 */
#include "engine/sdl/text_cache.h"

#include <algorithm>

#include "engine/sdl/texture_format.h"

namespace engine::sdl {

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path regularFont,
                     std::filesystem::path boldFont)
    : renderer_(renderer), regular_{std::move(regularFont)}, bold_{std::move(boldFont)} {
  if (!TTF_WasInit()) TTF_Init();
}

TextCache::~TextCache() {
  Clear();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold, int outline) {
  // Counts lookups rather than frames, so fonts used within one frame still have an order.
  ++fontUses_;
  for (OpenFont& open : fonts_) {
    if (open.bold == bold && open.pixelSize == pixelSize && open.outline == outline) {
      open.lastUse = fontUses_;
      return open.font;
    }
  }
  Face& face = bold ? bold_ : regular_;
  // A face that failed before any size of it had opened is not tried again for each new text.
  if (face.missing) return nullptr;
  TTF_Font* font = TTF_OpenFont(face.file.string().c_str(), pixelSize);
  if (!font) {
    face.missing = !face.opened;  // a face that opened before fails at this size alone
    return nullptr;
  }
  face.opened = true;
  // The outline is a setting of the font itself, so the same face and size with another outline is
  // a separate open font.
  TTF_SetFontOutline(font, outline);
  if (fonts_.size() == kFontsKept) {
    auto least = std::min_element(fonts_.begin(), fonts_.end(), [](const auto& a, const auto& b) {
      return a.lastUse < b.lastUse;
    });
    // Textures already rendered with this font do not depend on it and stay in the cache.
    TTF_CloseFont(least->font);
    fonts_.erase(least);
  }
  fonts_.push_back({bold, pixelSize, outline, font, fontUses_});
  return font;
}

void TextCache::CloseFonts() {
  for (const OpenFont& open : fonts_)
    TTF_CloseFont(open.font);
  fonts_.clear();
}

static int WrappedAlign(TextCache::LineAlign align) {
  switch (align) {
    case TextCache::LineAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextCache::LineAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_LEFT;
  }
}

TextCache::Texture TextCache::Get(std::string_view text, int pixelSize, bool bold, LineAlign align,
                                  int outline) {
  const Entry* entry = Find(text, pixelSize, bold, align, outline);
  return entry ? entry->texture : Texture{};
}

TextCache::Texture TextCache::Get(std::string_view text, int pixelSize, bool bold, LineAlign align,
                                  int outline, Remembered& remembered) {
  Remembered& r = remembered;
  // The map keeps its entries at fixed addresses as it grows, so only freeing can invalidate the
  // pointer. The freed_ test therefore comes before anything reads the entry.
  if (r.entry && r.freed == freed_ && r.pixelSize == pixelSize && r.bold == bold &&
      r.align == align && r.outline == outline && r.text == text) {
    r.entry->lastUsed = frame_;
    return r.entry->texture;
  }
  r.entry = Find(text, pixelSize, bold, align, outline);
  r.text.assign(text);
  r.pixelSize = pixelSize;
  r.bold = bold;
  r.align = align;
  r.outline = outline;
  r.freed = freed_;
  return r.entry ? r.entry->texture : Texture{};
}

// The text's entry, made (and rendered) the first time it is asked for; none for no text.
TextCache::Entry* TextCache::Find(std::string_view text, int pixelSize, bool bold, LineAlign align,
                                  int outline) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // Bold "Go" at size 20 with outline 2 gives "Go|20b", the alignment's number, then "|2". The
  // settings come last in a fixed form, so a '|' inside the text cannot make two requests share a
  // key.
  key_.assign(text);
  key_ += '|' + std::to_string(pixelSize) + (bold ? "b" : "r") +
          std::to_string(static_cast<int>(align)) + '|' + std::to_string(outline);
  if (auto it = textures_.find(key_); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  // Stored even when a step below fails, so a text that cannot be rendered is not tried again
  // until its entry is freed.
  Entry entry{{}, frame_};
  if (TTF_Font* font = Font(pixelSize, bold, outline)) {
    // Set before each rendering, because texts of different alignments share the font.
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    // A string_view need not end in a zero, which the C call requires.
    std::string line(text);
    // A wrap width of 0 breaks lines only at newlines.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    SDL_Surface* surface =
        rendered ? SDL_ConvertSurfaceFormat(rendered, kTexturePixelFormat, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (surface) {
      entry.texture = {ReadyToDraw(SDL_CreateTextureFromSurface(renderer_, surface)), surface->w,
                       surface->h};
      SDL_FreeSurface(surface);
    }
  }
  return &textures_.emplace(key_, entry).first->second;
}

void TextCache::Free(std::unordered_map<std::string, Entry>::iterator it) {
  if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
  textures_.erase(it);
  ++freed_;
}

// Looked through only when the text used least recently may have gone unused too long.
void TextCache::EndFrame(int framesUnused) {
  // leastRecentUse_ is a lower bound on every stamp, as stamps only move forward. With
  // framesUnused at 120, a text last used in frame 10 stays through frame 130 and goes in frame
  // 131.
  if (frame_ - leastRecentUse_ > framesUnused) {
    std::int64_t least = frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
      if (frame_ - it->second.lastUsed > framesUnused) {
        // The iterator moves on before Free erases the entry it pointed to.
        Free(it++);
      } else {
        least = std::min(least, it->second.lastUsed);
        ++it;
      }
    }
    leastRecentUse_ = least;
  }
  ++frame_;
}

// The texts and the fonts of their sizes (a new screen size draws at others).
void TextCache::Clear() {
  // Going through Free raises freed_ as well, so nothing remembered earlier is used again.
  for (auto it = textures_.begin(); it != textures_.end();)
    Free(it++);
  CloseFonts();
}

}  // namespace engine::sdl
