#pragma once
// Loads and checks a level file. A file that is not valid JSON, has a wrong, missing or
// unknown field, or does not make sense as a level is refused with every problem found,
// each naming the file, the field and what was expected; nothing is half loaded.
#include <string>

#include "content/json/Result.h"
#include "content/level/LevelData.h"
#include "progress/GameCounts.h"

namespace game {

// <content>/levels/mode<M>/<NN>.json, NN with two digits.
std::string LevelPath(int mode, int level);

Result<LevelData> LoadLevel(const std::string& path);
// The level file of this mode and number; it must say so itself too.
Result<LevelData> LoadLevel(int mode, int level);
// A level from text; `name` stands for the file in messages.
Result<LevelData> ParseLevel(const std::string& text, const std::string& name);

}  // namespace game
