#pragma once
// The names the level files give their levels, for the level cards of the menu. Each file
// is read once per run; a missing or broken one gives "LEVEL <n>" (the game refuses to start
// it anyway, with its reasons).
#include <string>

namespace game {

std::string LevelTitle(int mode, int level);

}  // namespace game
