/*
 * Finds the game's data folder, taking the environment variable first and otherwise a folder near
 * the executable.
 */
#include "content/ContentDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/ExecutableDir.h"

namespace game {

namespace {

bool HoldsLevels(const std::filesystem::path& dir) {
  // With an error code, a missing or unreadable folder gives false instead of throwing.
  std::error_code error;
  return std::filesystem::is_directory(dir / "levels", error);
}

std::string FindBesideExecutable() {
  const std::filesystem::path exeDir = engine::ExecutableDir();
  if (exeDir.empty()) return {};
  for (const auto& candidate : {exeDir.parent_path() / "share" / "zelmorvane", exeDir / "data"}) {
    if (HoldsLevels(candidate)) return candidate.string();
  }
  // Reported as missing files by whoever reads them; the path says where the game looked.
  return (exeDir.parent_path() / "share" / "zelmorvane").string();
}

}  // namespace

std::string ContentDir() {
  const char* dir = std::getenv("ZELMORVANE_CONTENT_DIR");
  // An empty variable counts as unset. It is read on every call, whereas the search below runs
  // once.
  if (dir && *dir) return dir;
  static const std::string found = FindBesideExecutable();
  return found;
}

std::string ContentPath(const std::string& relative) { return ContentDir() + "/" + relative; }

}  // namespace game
