#pragma once
// How many modes, levels and vehicles the game has, and how the level selection pages them:
// stated once here, and used by the level files' reader, the menus, the results, the tools and
// the tests. A 17th level is its two level files and kLevelsPerMode.
namespace game {

inline constexpr int kModeCount = 2;
inline constexpr int kLevelsPerMode = 16;
inline constexpr int kVehicleCount = 12;
// The level selection shows this many level cards a page.
inline constexpr int kLevelsPerPage = 4;
inline constexpr int kLevelPages = (kLevelsPerMode + kLevelsPerPage - 1) / kLevelsPerPage;

// How many levels a mode has (0 for a mode the game does not have).
constexpr int LevelCountOfMode(int mode) {
  return mode >= 1 && mode <= kModeCount ? kLevelsPerMode : 0;
}
// The level-selection page (1 to kLevelPages) that shows `level`.
constexpr int LevelPageOf(int level) {
  const int page = (level - 1) / kLevelsPerPage + 1;
  return page < 1 ? 1 : page > kLevelPages ? kLevelPages : page;
}
// The last level of a mode: completing it is the game's win.
constexpr bool IsLastLevel(int level) { return level >= kLevelsPerMode; }

}  // namespace game
