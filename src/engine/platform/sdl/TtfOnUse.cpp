// The SDL2_ttf functions the text drawing calls, each opening the library on its first call
// (see LibraryOnUse.h).
#include <SDL2/SDL_ttf.h>

#include "engine/platform/LibraryOnUse.h"

namespace {
engine::LibraryOnUse& Ttf() {
  static engine::LibraryOnUse library("libSDL2_ttf-2.0.so.0");
  return library;
}
}  // namespace

// Nothing of the library is initialised while it is not even loaded.
extern "C" int TTF_WasInit(void) {
  if (!Ttf().loaded()) return 0;
  static const auto real = reinterpret_cast<decltype(&TTF_WasInit)>(Ttf().Function("TTF_WasInit"));
  return real();
}

ENGINE_CALL_ON_USE(Ttf(), int, TTF_Init, (void), ())
ENGINE_CALL_ON_USE(Ttf(), void, TTF_Quit, (void), ())
ENGINE_CALL_ON_USE(Ttf(), TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize))
ENGINE_CALL_ON_USE(Ttf(), void, TTF_CloseFont, (TTF_Font * font), (font))
ENGINE_CALL_ON_USE(Ttf(), int, TTF_FontLineSkip, (const TTF_Font* font), (font))
ENGINE_CALL_ON_USE(Ttf(), void, TTF_SetFontHinting, (TTF_Font * font, int hinting), (font, hinting))
ENGINE_CALL_ON_USE(Ttf(), void, TTF_SetFontWrappedAlign, (TTF_Font * font, int align),
                   (font, align))
ENGINE_CALL_ON_USE(Ttf(), int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h),
                   (font, text, w, h))
ENGINE_CALL_ON_USE(Ttf(), SDL_Surface*, TTF_RenderUTF8_Blended,
                   (TTF_Font * font, const char* text, SDL_Color fg), (font, text, fg))
ENGINE_CALL_ON_USE(Ttf(), SDL_Surface*, TTF_RenderUTF8_Blended_Wrapped,
                   (TTF_Font * font, const char* text, SDL_Color fg, Uint32 wrapLength),
                   (font, text, fg, wrapLength))
