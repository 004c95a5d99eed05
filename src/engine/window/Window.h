#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context, vsync, resizable,
// fullscreen on demand. A shown window opens centred and never larger than the screen's
// usable area, and full screen also works where no window manager would honour the request
// (it then covers the display itself). Opening it writes the drawable size into Screen, and so does
// every resize the event pump reports. A hidden window gives a context for offscreen drawing
// (tests, headless screenshots) and may use SDL's offscreen video driver.
#include <memory>
#include <string>

#include "engine/render/gl/PngFile.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Zelmorvane Parking";
  int width = 1280;
  int height = 720;
  bool hidden = false;
  bool vsync = true;
};

class Window {
 public:
  // Null, with a one-line reason in `error`, when there is no display or no OpenGL 3.3.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  // The class (X11 WM_CLASS) and Wayland app id of the windows opened after it: the desktop
  // entry's name, so the desktop groups the window with its launcher.
  // $SDL_VIDEO_X11_WMCLASS and $SDL_VIDEO_WAYLAND_WMCLASS still choose another.
  static void SetAppId(const std::string& appId);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void Swap();
  // The picture the desktop shows for the window (title bar, task switcher).
  void SetIcon(const PngImage& icon);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  // The window's size in window units; while full screen, the size it returns to.
  int windowedWidth() const;
  int windowedHeight() const;
  // The size of the window now, in window units, as the X server has it (SDL's own idea
  // where there is no X server to ask).
  int width() const;
  int height() const;
  // Reads the drawable size (pixels, which may differ from window units) into Screen.
  void UpdateScreenSize();
  // The window's size in window units when Screen was last set (pointer positions come in
  // these units).
  int unitWidth() const { return unitW_; }
  int unitHeight() const { return unitH_; }
  int drawableWidth() const;
  int drawableHeight() const;
  unsigned windowId() const;
  // Frames per second of the display the window is on; 0 when it does not say.
  int refreshRate() const;
  SDL_Window* handle() const { return window_; }

 private:
  Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
  void Size(int& w, int& h) const;

  SDL_Window* window_;
  void* context_;
  bool fullscreen_ = false;
  bool coveringDisplay_ = false;  // full screen as a borderless window over the display
  int restoreX_ = 0, restoreY_ = 0, restoreW_ = 0, restoreH_ = 0;  // the windowed place
  int unitW_ = 0, unitH_ = 0;
};

}  // namespace engine
