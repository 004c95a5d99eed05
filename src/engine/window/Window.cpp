#include "engine/window/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/render/Screen.h"
#include "engine/window/RasteriserThreads.h"
#include "engine/window/ServerWindowSize.h"

namespace engine {

namespace {

// Below this the menus' panels no longer fit side by side.
constexpr int kMinWidth = 640, kMinHeight = 360;

// SDL falls back to drivers that show nothing when there is no display; a visible window
// on one of those would be a game nobody can see.
bool InvisibleDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  return !chosen && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// OpenGL 3.3 core on the desktop; WebGL 2 (OpenGL ES 3.0) in the browser.
void AskForCoreContext() {
#ifdef __EMSCRIPTEN__
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Outside a Wayland session, probing for Wayland only prints complaints.
void PreferX11() {
#ifdef __EMSCRIPTEN__
  return;  // the page's canvas is the only display
#endif
  if (std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER")) return;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen,dummy");
}

// The usable area of the display the window opens on (without panels and docks).
SDL_Rect UsableArea() {
  SDL_Rect r{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) SDL_GetDisplayBounds(0, &r);
  return r;
}

// The asked size shrunk, keeping its shape, to at most nine tenths of the usable area, so
// the window and its frame are wholly on screen.
void FitToScreen(int& width, int& height) {
#ifdef __EMSCRIPTEN__
  return;  // the canvas fills the page
#endif
  const SDL_Rect area = UsableArea();
  if (area.w <= 0 || area.h <= 0 || width <= 0 || height <= 0) return;
  const double room = 0.9;
  const double scale = std::min({1.0, room * area.w / width, room * area.h / height});
  width = std::max(kMinWidth, static_cast<int>(width * scale));
  height = std::max(kMinHeight, static_cast<int>(height * scale));
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string& error) {
  PreferX11();
  RasteriserThreads::LeaveCoresToTheGame();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display (") + SDL_GetError() + "); run with --headless";
    return nullptr;
  }
  if (!o.hidden && InvisibleDriver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display to open a window on; run with --headless";
    return nullptr;
  }
  AskForCoreContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  int width = o.width, height = o.height;
  if (!o.hidden) {
    width = std::max(kMinWidth, width);
    height = std::max(kMinHeight, height);
    FitToScreen(width, height);
  }
  SDL_Window* window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    error = std::string("cannot open a window (") + SDL_GetError() + "); run with --headless";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (!o.hidden) SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + "); run with --headless";
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Adaptive vsync first (no stall on a late frame), plain vsync when it is not offered.
  if (o.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!o.vsync) SDL_GL_SetSwapInterval(0);
  std::unique_ptr<Window> out(new Window(window, context));
  out->UpdateScreenSize();
  return out;
}

Window::~Window() {
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetAppId(const std::string& appId) {
  if (appId.empty()) return;
  setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::SetIcon(const PngImage& icon) {
  if (icon.width <= 0 || icon.rgba.size() != static_cast<size_t>(icon.width) * icon.height * 4)
    return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);  // SDL keeps its own copy
  SDL_FreeSurface(surface);
}

int Window::refreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void Window::SetFullscreen(bool on) {
  if (on == fullscreen_) return;
  fullscreen_ = on;
  if (!on) {
    if (!coveringDisplay_) SDL_SetWindowFullscreen(window_, 0);
    coveringDisplay_ = false;
    // Put back the windowed place ourselves too: without a window manager nobody else does.
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, restoreW_, restoreH_);
    SDL_SetWindowPosition(window_, restoreX_, restoreY_);
    SDL_PumpEvents();
    UpdateScreenSize();
    return;
  }
  SDL_GetWindowPosition(window_, &restoreX_, &restoreY_);
  SDL_GetWindowSize(window_, &restoreW_, &restoreH_);
  SDL_Rect display{0, 0, 0, 0};
  SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display);
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_PumpEvents();
  if (width() != display.w || height() != display.h) {
    // No window manager took the request: cover the display with a plain window instead.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    coveringDisplay_ = true;
  }
  UpdateScreenSize();
}

void Window::Size(int& w, int& h) const {
  if (ServerWindowSize(window_, w, h)) return;
  SDL_GetWindowSize(window_, &w, &h);
}

int Window::width() const {
  int w = 0, h = 0;
  Size(w, h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  Size(w, h);
  return h;
}

int Window::windowedWidth() const { return fullscreen_ ? restoreW_ : width(); }
int Window::windowedHeight() const { return fullscreen_ ? restoreH_ : height(); }

int Window::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

// The layout follows the size the window really has: SDL's drawable size scaled by how the
// server's window size differs from the one SDL remembers (without a window manager a
// request SDL made need not have been carried out as asked).
void Window::UpdateScreenSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  int remembered = 0, rememberedH = 0, real = 0, realH = 0;
  SDL_GetWindowSize(window_, &remembered, &rememberedH);
  unitW_ = remembered;
  unitH_ = rememberedH;
  if (ServerWindowSize(window_, real, realH) && remembered > 0 && rememberedH > 0 &&
      (real != remembered || realH != rememberedH)) {
    w = static_cast<int>(static_cast<long long>(w) * real / remembered);
    h = static_cast<int>(static_cast<long long>(h) * realH / rememberedH);
    unitW_ = real;
    unitH_ = realH;
  }
  if (w > 0 && h > 0) {
    Screen::width = w;
    Screen::height = h;
  }
}

unsigned Window::windowId() const { return SDL_GetWindowID(window_); }

}  // namespace engine
