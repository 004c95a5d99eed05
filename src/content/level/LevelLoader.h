#pragma once
// Loads and checks a level file. A file that is not valid JSON, has a wrong, missing or
// unknown field, or does not make sense as a level is refused with every problem found,
// each naming the file, the field and what was expected; nothing is half loaded.
#include <string>

#include "content/json/Result.h"
#include "content/level/LevelData.h"

namespace game {

inline constexpr int kLevelsPerMode = 16;
inline constexpr int kModeCount = 2;
// How many levels a mode has (0 for a mode the game does not have).
constexpr int LevelCountOfMode(int mode) { return mode >= 1 && mode <= kModeCount ? kLevelsPerMode : 0; }

// <content>/levels/mode<M>/<NN>.json, NN with two digits.
std::string LevelPath(int mode, int level);

Result<LevelData> LoadLevel(const std::string& path);
// The level file of this mode and number; it must say so itself too.
Result<LevelData> LoadLevel(int mode, int level);
// A level from text; `name` stands for the file in messages.
Result<LevelData> ParseLevel(const std::string& text, const std::string& name);

}  // namespace game
