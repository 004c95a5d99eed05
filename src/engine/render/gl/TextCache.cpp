/*
 * Draws texts with SDL_ttf into textures and keeps them under their text, size, weight, wrap width
 * and alignment, opening each font on first use. The measuring methods share those fonts, and
 * FitSize tries sizes through Fits, which may draw real pictures into the same cache. EndFrame
 * advances the frame count by which unused pictures are dropped.
 */
#include "engine/render/gl/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/platform/FontFinder.h"
#include "engine/platform/Log.h"

namespace engine {

TextCache::TextCache() { ready_ = TTF_Init() == 0; }

// Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last. A font that failed
// to load is stored as null and skipped.
TextCache::~TextCache() {
  entries_.clear();
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  // A failed load is found here as null too, so the file is not tried again for that size and
  // weight.
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string file = FontFinder::File(bold);
  TTF_Font* font = ready_ && !file.empty() ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
  if (!font && !warned_) {
    Log::Line("cannot load the game font " + (file.empty() ? std::string("(none found)") : file) +
              "; texts are not drawn");
    warned_ = true;
  }
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_[key] = font;
  return font;
}

int TextCache::LineHeight(int pixelSize, bool bold) {
  TTF_Font* font = Font(std::max(pixelSize, 1), bold);
  return font ? TTF_FontLineSkip(font) : pixelSize;
}

std::shared_ptr<Texture> TextCache::Render(const Key& key) {
  const auto& [text, pixelSize, bold, wrapWidth, align] = key;
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return nullptr;
  // The alignment is a setting of the font, which texts of the same size and weight share, so it
  // is set before each drawing.
  TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_LEFT);
  const SDL_Color white{255, 255, 255, 255};
  // Width 0 still breaks lines at '\n'.
  SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                      static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!drawn) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return nullptr;
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  // Copied row by row because a surface's pitch may be wider than its pixels, while the texture's
  // rows are packed.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels.data() + static_cast<size_t>(y) * row,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                row);
  SDL_UnlockSurface(rgba);
  auto texture = std::make_shared<Texture>("text", rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  texture->wrap = TextureWrap::Clamp;
  return texture;
}

std::shared_ptr<Texture> TextCache::Get(const std::string& text, int pixelSize, bool bold,
                                        int wrapWidth, TextAlign align) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  Key key{text, std::min(pixelSize, 512), bold, wrapWidth, align};
  auto it = entries_.find(key);
  // A failed drawing is kept as a null texture, so it is not repeated while its entry lives. Sizes
  // above 512 share the entry for 512.
  if (it == entries_.end()) it = entries_.emplace(key, Entry{Render(key), frame_}).first;
  it->second.lastUsed = frame_;
  return it->second.texture;
}

int TextCache::WidestWord(const std::string& text, int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return 0;
  int widest = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of(" \n", start), text.size());
    if (end > start) {
      int w = 0, h = 0;
      if (TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0)
        widest = std::max(widest, w);
    }
    start = end + 1;
  }
  return widest;
}

// A width or height of 0 or less sets no limit. The word test comes first and needs no picture. A
// text that cannot be drawn counts as fitting, which ends the search in FitSize.
bool TextCache::Fits(const std::string& text, int pixelSize, bool bold, int width, int height,
                     TextAlign align) {
  if (width > 0 && WidestWord(text, pixelSize, bold) > width) return false;
  if (height <= 0) return true;
  const std::shared_ptr<Texture> picture = Get(text, pixelSize, bold, width, align);
  return !picture || picture->height() <= height;
}

int TextCache::FitSize(const std::string& text, int pixelSize, bool bold, int width, int height,
                       TextAlign align) {
  constexpr int kSmallest = kSmallestFit;
  if (text.empty() || pixelSize <= kSmallest) return pixelSize;
  const auto key = std::make_tuple(text, pixelSize, bold, width, height);
  if (auto it = fitted_.find(key); it != fitted_.end()) return it->second;
  int size = pixelSize;
  if (width > 0) {  // jump close to the answer first: glyph widths grow with the size
    const int widest = WidestWord(text, size, bold);
    // At size 40 with a widest word of 200 and a width of 100, the search starts from 20.
    if (widest > width) size = std::max(kSmallest, size * width / widest);
  }
  // Steps down by a sixteenth, at least 1: 48, 45, 43, 41. The floor kSmallest is returned even if
  // the text does not fit there.
  while (size > kSmallest && !Fits(text, size, bold, width, height, align))
    size = std::max(kSmallest, size - std::max(1, size / 16));
  if (fitted_.size() > 4096) fitted_.clear();
  fitted_[key] = size;
  return size;
}

void TextCache::EndFrame() {
  // Looked through now and then, not every frame: a frame that asks for no picture (the
  // interface keeps its triangles) should cost nothing here.
  if (++frame_ % kSweepFrames != 0) return;
  // Drops only the cache's own reference; a texture still held elsewhere lives on. An entry may
  // outlast kKeepFrames until the next sweep.
  std::erase_if(entries_,
                [this](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
