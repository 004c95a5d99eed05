/*
 * Reads a window's size from the X server through libX11 functions looked up at run time. The
 * outputs are written only on success, so after false a caller can fall back to SDL's own size.
 */
#include "engine/window/ServerWindowSize.h"

#ifdef __EMSCRIPTEN__

namespace engine {
// The page's canvas is no X11 window.
bool ServerWindowSize(SDL_Window*, int&, int&) { return false; }
}  // namespace engine

#else

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include "engine/platform/LibraryOnUse.h"

namespace engine {
namespace {

LibraryOnUse& X11() {
  static LibraryOnUse library("libX11.so.6");
  return library;
}

using SyncFn = int (*)(Display*, Bool);
using AttributesFn = Status (*)(Display*, ::Window, XWindowAttributes*);

}  // namespace

bool ServerWindowSize(SDL_Window* window, int& width, int& height) {
  if (!window) return false;
  SDL_SysWMinfo info;
  // SDL checks this version to know the struct's layout, so it must be filled in before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  // Looked up once, when the first X11 window gets here; other windows have already returned.
  static const auto sync = reinterpret_cast<SyncFn>(X11().Function("XSync"));
  static const auto attributes =
      reinterpret_cast<AttributesFn>(X11().Function("XGetWindowAttributes"));
  Display* display = info.info.x11.display;
  sync(display, False);  // every request sent so far has been handled
  XWindowAttributes a{};
  if (!attributes(display, info.info.x11.window, &a) || a.width <= 0 || a.height <= 0) return false;
  width = a.width;
  height = a.height;
  return true;
}

}  // namespace engine

#endif
