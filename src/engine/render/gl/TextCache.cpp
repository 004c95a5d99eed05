#include "engine/render/gl/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

TextCache::TextCache() { ready_ = TTF_Init() == 0; }

TextCache::~TextCache() {
  entries_.clear();
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = ready_ ? TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize) : nullptr;
  if (!font && !warned_) {
    Log::Line(std::string("cannot load the game font ") + (bold ? kBoldFont : kRegularFont) +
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
  if (it == entries_.end()) it = entries_.emplace(key, Entry{Render(key), frame_}).first;
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_,
                [this](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
