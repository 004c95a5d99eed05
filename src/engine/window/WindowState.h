#pragma once
// The window's size and full-screen state, kept in the preference store between runs (keys
// "WindowWidth", "WindowHeight", "WindowFullscreen"). A size from an earlier run on a larger
// screen still opens wholly on this one: the window fits itself to the screen.
#include "engine/window/Window.h"

namespace engine {

struct WindowState {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;

  static WindowState Load();
  // The windowed size (also while full screen) and whether it is full screen.
  static void Save(const Window& window);
};

}  // namespace engine
