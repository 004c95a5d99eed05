#pragma once
// The names the level files give their levels, for the level cards of the menu. Only the
// name is read (the parse stops there), once per file and run, so the menu does not pay for
// loading every level; a file without a readable name gives "LEVEL <n>" (a broken level is
// refused with its reasons when it is started).
#include <string>

namespace game {

std::string LevelTitle(int mode, int level);
// The top-level "name" of a level file's text: a string of at most 60 characters, else "".
std::string LevelNameIn(const std::string& text);

}  // namespace game
