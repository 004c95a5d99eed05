/*
 * Finds the folder for screenshots and picks an unused file name in it. Resolve tries the
 * environment, then the user-dirs.dirs file, then a default below the home folder, taking the
 * first usable path. NewScreenshotPath only builds a name; creating the file is left to the
 * caller.
 */
#include "engine/platform/PicturesDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/platform/DataDir.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path Home() { return DataDir::HomeDir(); }

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs: a quoted path, absolute or below $HOME.
std::string FromUserDirs() {
  fs::path config = Env("XDG_CONFIG_HOME");
  // An unset variable gives an empty path, which is not absolute, so it takes this branch as a
  // relative one does.
  if (!config.is_absolute()) config = Home() / ".config";
  std::ifstream in(config / "user-dirs.dirs");
  for (std::string line; std::getline(in, line);) {
    const std::string key = "XDG_PICTURES_DIR=\"";
    // The prefix test comes first, so back() is never called on an empty line.
    if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
    // Cuts the 18-character key and the closing quote: a 33-character line holding
    // "$HOME/Pictures" leaves 33 - 18 - 1 = 14 characters.
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) return (Home().string() + value.substr(5));
    if (fs::path(value).is_absolute()) return value;
  }
  return "";
}

}  // namespace

std::string PicturesDir::Resolve() {
  std::string dir = Env("XDG_PICTURES_DIR");
  if (!fs::path(dir).is_absolute()) dir = FromUserDirs();
  if (dir.empty()) dir = (Home() / "Pictures").string();
  std::error_code ec;
  // A failure is ignored, and the path is returned even if the folder could not be made.
  fs::create_directories(dir, ec);
  return fs::path(dir).lexically_normal().string();
}

std::string PicturesDir::NewScreenshotPath(const std::string& dir, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H-%M-%S", &local);
  const std::string base = (fs::path(dir) / ("zelmorvane-" + std::string(stamp))).string();
  std::string path = base + ".png";
  std::error_code ec;
  // Counting starts at 2 because the plain name is the first. An error from exists() reads as
  // false and ends the search.
  for (int n = 2; fs::exists(path, ec); ++n) path = base + "-" + std::to_string(n) + ".png";
  return path;
}

}  // namespace engine
