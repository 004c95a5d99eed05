#pragma once
// Where the game's data files (levels, vehicles) live: $ZELMORVANE_CONTENT_DIR when set,
// else the data/ folder of the source tree the game was built from.
#include <string>

namespace game {

std::string ContentDir();
// ContentDir() + "/" + relative.
std::string ContentPath(const std::string& relative);

}  // namespace game
