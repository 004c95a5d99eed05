#pragma once
// Where the game's data files (levels, vehicles, settings) live: $ZELMORVANE_CONTENT_DIR when
// set; else share/zelmorvane/ beside the executable's bin/ folder (an installed tree); else the
// data/ folder beside the executable (the build tree, where the build links it to the sources).
#include <string>

namespace game {

std::string ContentDir();
// ContentDir() + "/" + relative.
std::string ContentPath(const std::string& relative);

}  // namespace game
