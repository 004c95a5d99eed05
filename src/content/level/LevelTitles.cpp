#include "content/level/LevelTitles.h"

#include <map>
#include <utility>

#include "content/level/LevelLoader.h"

namespace game {

std::string LevelTitle(int mode, int level) {
  static std::map<std::pair<int, int>, std::string> known;
  const auto key = std::make_pair(mode, level);
  if (auto it = known.find(key); it != known.end()) return it->second;
  const Result<LevelData> loaded = LoadLevel(mode, level);
  std::string title = loaded.ok() && !loaded.value().name.empty()
                          ? loaded.value().name
                          : "LEVEL " + std::to_string(level);
  known[key] = title;
  return title;
}

}  // namespace game
