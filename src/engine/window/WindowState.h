#pragma once
// The window's size and full-screen state, kept between runs in the settings file's "window"
// section (earlier versions kept them in the preference store, keys "WindowWidth",
// "WindowHeight", "WindowFullscreen": moved from there once). A size from an earlier run on a
// larger screen still opens wholly on this one: the window fits itself to the screen.
#include "engine/window/Window.h"

namespace engine {

struct WindowState {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;

  static WindowState Load();
  // Earlier versions kept the window in the preference store: moved to the settings file
  // once, and taken out of the store only when the settings file holds it.
  static void MoveFromPrefs();
  // The windowed size (also while full screen) and whether it is full screen.
  static void Save(const Window& window);
};

}  // namespace engine
