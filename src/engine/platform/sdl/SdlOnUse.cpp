// The SDL2 functions the engine calls, each opening libSDL2 on its first call (see
// LibraryOnUse.h): windows, input, gamepads, surfaces and the clipboard.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include "engine/platform/LibraryOnUse.h"

namespace {
// One object serves every wrapper below, so they all look their functions up in the same library.
// Being a local static, it is built on the first call, which keeps it usable even from another
// file's static initialisers.
engine::LibraryOnUse& Sdl() {
  // The name carries the ABI version, as the runtime library does on Linux; it has to stay in step
  // with the SDL2 headers included above, because the wrappers take their types from them.
  static engine::LibraryOnUse library("libSDL2-2.0.so.0");
  return library;
}
}  // namespace

// Nothing of SDL is initialised while the library is not even loaded.
extern "C" Uint32 SDL_WasInit(Uint32 flags) {
  // This test must come before the lookup, or merely asking would open the library. Zero says that
  // none of the requested subsystems is up, which is how DesktopShareSheet::Share knows to leave
  // the clipboard alone in a headless run. The test is repeated on each call, so the answer can
  // change once another SDL call has opened the library.
  if (!Sdl().loaded()) return 0;
  // Set on the first call that gets past the test, then kept, so the lookup by name happens once.
  // The type comes from the SDL header's own declaration, but the compiler cannot check the name
  // in the string: it must be spelled exactly like the function.
  static const auto real = reinterpret_cast<decltype(&SDL_WasInit)>(Sdl().Function("SDL_WasInit"));
  return real(flags);
}

// Each entry gives the library, the return type, the function's name, its parameters and the
// arguments to pass on. The last two have their own parentheses so that their commas do not split
// the macro's arguments; a function without parameters gets (void) and (). The types must agree
// with the SDL headers, and the arguments must repeat the parameter names in the same order, as in
// SDL_SetHint with name and value. SDL_WasInit is written out above instead, because it alone has
// to answer without opening the library.
ENGINE_CALL_ON_USE(Sdl(), int, SDL_InitSubSystem, (Uint32 flags), (flags))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_QuitSubSystem, (Uint32 flags), (flags))
ENGINE_CALL_ON_USE(Sdl(), const char*, SDL_GetError, (void), ())
ENGINE_CALL_ON_USE(Sdl(), SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
ENGINE_CALL_ON_USE(Sdl(), int, SDL_SetClipboardText, (const char* text), (text))

ENGINE_CALL_ON_USE(Sdl(), SDL_Window*, SDL_CreateWindow,
                   (const char* title, int x, int y, int w, int h, Uint32 flags),
                   (title, x, y, w, h, flags))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_DestroyWindow, (SDL_Window * window), (window))
ENGINE_CALL_ON_USE(Sdl(), Uint32, SDL_GetWindowID, (SDL_Window * window), (window))
ENGINE_CALL_ON_USE(Sdl(), int, SDL_GetWindowDisplayIndex, (SDL_Window * window), (window))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_GetWindowPosition, (SDL_Window * window, int* x, int* y),
                   (window, x, y))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_SetWindowPosition, (SDL_Window * window, int x, int y),
                   (window, x, y))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h),
                   (window, w, h))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_SetWindowSize, (SDL_Window * window, int w, int h),
                   (window, w, h))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_SetWindowMinimumSize, (SDL_Window * window, int w, int h),
                   (window, w, h))
ENGINE_CALL_ON_USE(Sdl(), SDL_bool, SDL_GetWindowWMInfo, (SDL_Window * window, SDL_SysWMinfo* info),
                   (window, info))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_SetWindowBordered, (SDL_Window * window, SDL_bool bordered),
                   (window, bordered))
ENGINE_CALL_ON_USE(Sdl(), int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags),
                   (window, flags))
ENGINE_CALL_ON_USE(Sdl(), const char*, SDL_GetCurrentVideoDriver, (void), ())
ENGINE_CALL_ON_USE(Sdl(), int, SDL_GetCurrentDisplayMode, (int displayIndex, SDL_DisplayMode* mode),
                   (displayIndex, mode))
ENGINE_CALL_ON_USE(Sdl(), int, SDL_GetDisplayBounds, (int displayIndex, SDL_Rect* rect),
                   (displayIndex, rect))
ENGINE_CALL_ON_USE(Sdl(), int, SDL_GetDisplayUsableBounds, (int displayIndex, SDL_Rect* rect),
                   (displayIndex, rect))

ENGINE_CALL_ON_USE(Sdl(), SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_GL_DeleteContext, (SDL_GLContext context), (context))
ENGINE_CALL_ON_USE(Sdl(), int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value))
ENGINE_CALL_ON_USE(Sdl(), int, SDL_GL_SetSwapInterval, (int interval), (interval))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_GL_SwapWindow, (SDL_Window * window), (window))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_GL_GetDrawableSize, (SDL_Window * window, int* w, int* h),
                   (window, w, h))

ENGINE_CALL_ON_USE(Sdl(), int, SDL_PollEvent, (SDL_Event * event), (event))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_PumpEvents, (void), ())
ENGINE_CALL_ON_USE(Sdl(), const char*, SDL_GetScancodeName, (SDL_Scancode scancode), (scancode))
ENGINE_CALL_ON_USE(Sdl(), SDL_GameController*, SDL_GameControllerOpen, (int joystick_index),
                   (joystick_index))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_GameControllerClose, (SDL_GameController * gamecontroller),
                   (gamecontroller))
ENGINE_CALL_ON_USE(Sdl(), SDL_Joystick*, SDL_GameControllerGetJoystick,
                   (SDL_GameController * gamecontroller), (gamecontroller))
ENGINE_CALL_ON_USE(Sdl(), const char*, SDL_GameControllerGetStringForButton,
                   (SDL_GameControllerButton button), (button))
ENGINE_CALL_ON_USE(Sdl(), SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick * joystick),
                   (joystick))

ENGINE_CALL_ON_USE(Sdl(), SDL_Surface*, SDL_ConvertSurfaceFormat,
                   (SDL_Surface * src, Uint32 pixel_format, Uint32 flags), (src, pixel_format, flags))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
ENGINE_CALL_ON_USE(Sdl(), int, SDL_LockSurface, (SDL_Surface * surface), (surface))
ENGINE_CALL_ON_USE(Sdl(), void, SDL_UnlockSurface, (SDL_Surface * surface), (surface))
