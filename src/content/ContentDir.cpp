#include "content/ContentDir.h"

#include <cstdlib>

namespace game {

std::string ContentDir() {
  const char* dir = std::getenv("ZELMORVANE_CONTENT_DIR");
  if (dir && *dir) return dir;
  return std::string(ZELMORVANE_SOURCE_DIR) + "/data";
}

std::string ContentPath(const std::string& relative) { return ContentDir() + "/" + relative; }

}  // namespace game
