/*
 * Keeps the window's size and full-screen flag in the settings file. Load first moves over old
 * preferences, then lays the values that pass its checks over the defaults. Save starts from Load,
 * so an implausible current size leaves the loaded one in place.
 */
#include "engine/window/WindowState.h"

#include "engine/platform/SettingsFile.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {
constexpr int kSmallest = 320;  // a smaller remembered size is not a real choice

// A missing value, or one that is not an integer, gives the fallback.
int IntIn(const nlohmann::json& object, const char* name, int fallback) {
  const auto it = object.find(name);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

}  // namespace

void WindowState::MoveFromPrefs() {
  if (!SettingsFile::Get("window").is_null() || !Prefs::HasKey("WindowWidth")) return;
  const nlohmann::json window = {{"width", Prefs::GetInt("WindowWidth", 1280)},
                                 {"height", Prefs::GetInt("WindowHeight", 720)},
                                 {"fullscreen", Prefs::GetInt("WindowFullscreen", 0) == 1}};
  // After a failed write the old keys stay, so the next Load tries again.
  if (!SettingsFile::Set("window", window)) return;
  for (const char* key : {"WindowWidth", "WindowHeight", "WindowFullscreen"}) Prefs::DeleteKey(key);
}

WindowState WindowState::Load() {
  MoveFromPrefs();
  WindowState s;
  const nlohmann::json window = SettingsFile::Get("window");
  if (!window.is_object()) return s;
  const int w = IntIn(window, "width", s.width), h = IntIn(window, "height", s.height);
  // The least height is 320 * 9 / 16 = 180. Width and height are taken together or not at all:
  // 1920 by 100 leaves 1280 by 720.
  if (w >= kSmallest && h >= kSmallest * 9 / 16 && w <= 16384 && h <= 16384) {
    s.width = w;
    s.height = h;
  }
  const auto full = window.find("fullscreen");
  s.fullscreen = full != window.end() && full->is_boolean() && full->get<bool>();
  return s;
}

void WindowState::Save(const Window& window) {
  WindowState s = Load();
  const int w = window.windowedWidth(), h = window.windowedHeight();
  if (w >= kSmallest && h > 0) {
    s.width = w;
    s.height = h;
  }
  s.fullscreen = window.fullscreen();
  SettingsFile::Set("window",
                    {{"width", s.width}, {"height", s.height}, {"fullscreen", s.fullscreen}});
}

}  // namespace engine
