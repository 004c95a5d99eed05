#pragma once
// Checks every data file of the game in one go, as tools/levelcheck does before a release:
// the sixteen level files of each mode under <dir>/levels/ (and nothing else there) and
// <dir>/vehicles.json. One line per problem; none when all is well.
#include <string>
#include <vector>

namespace game {

struct ContentReport {
  std::vector<std::string> problems;
  int levelsChecked = 0;
  int vehiclesChecked = 0;
};

ContentReport CheckContent(const std::string& dir);

}  // namespace game
