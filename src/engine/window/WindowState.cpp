/*
 * Carries the window's size and full-screen flag through the preference store: Save writes them
 * from a live window, Load reads them back.
 */
#include "engine/window/WindowState.h"

#include "engine/prefs/Prefs.h"

namespace engine {

namespace {
constexpr int kSmallest = 320;  // a smaller remembered size is not a real choice
}

WindowState WindowState::Load() {
  WindowState s;
  const int w = Prefs::GetInt("WindowWidth", s.width), h = Prefs::GetInt("WindowHeight", s.height);
  // 320 * 9 / 16 is 180, so a side below 320x180 rejects the pair and both defaults stay.
  if (w >= kSmallest && h >= kSmallest * 9 / 16) {
    s.width = w;
    s.height = h;
  }
  s.fullscreen = Prefs::GetInt("WindowFullscreen", 0) == 1;
  return s;
}

void WindowState::Save(const Window& window) {
  const int w = window.windowedWidth(), h = window.windowedHeight();
  if (w >= kSmallest && h > 0) {
    Prefs::SetInt("WindowWidth", w);
    Prefs::SetInt("WindowHeight", h);
  }
  Prefs::SetInt("WindowFullscreen", window.fullscreen() ? 1 : 0);
}

}  // namespace engine
