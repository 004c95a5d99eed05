/*
 * Picks the game's data folder from an override, the environment or the home directory, then makes
 * the path absolute and tries to create it. PrefsPath and LogPath only join a file name to the
 * folder they are given and touch nothing on disk.
 */
#include "engine/platform/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>


namespace fs = std::filesystem;

namespace engine {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeDir() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  // With HOME unset or empty, the user database is asked, and the current folder is the last
  // resort.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

std::string Choose(const std::string& override) {
  if (!override.empty()) return override;
  if (std::string dir = Env("ZELMORVANE_DATA_DIR"); !dir.empty()) return dir;
  // Relative values of XDG variables are invalid and ignored.
  if (fs::path xdg = Env("XDG_DATA_HOME"); xdg.is_absolute()) return (xdg / "zelmorvane").string();
  return (fs::path(HomeDir()) / ".local" / "share" / "zelmorvane").string();
}

}  // namespace

std::string DataDir::Resolve(const std::string& override) {
  fs::path dir = Choose(override);
  std::error_code ec;
  // The error_code form does not throw; on failure the path stays as chosen.
  if (fs::path absolute = fs::absolute(dir, ec); !ec) dir = absolute;
  fs::create_directories(dir, ec);  // when it cannot be, DataDirLock::Claim says why
  dir = dir.lexically_normal();
  // The root has no file name either, but must stay as it is.
  if (!dir.has_filename() && dir != dir.root_path()) dir = dir.parent_path();  // "a/b/" -> "a/b"
  return dir.string();
}

std::string DataDir::PrefsPath(const std::string& dir) {
  return (fs::path(dir) / "prefs.sqlite").string();
}

std::string DataDir::LogPath(const std::string& dir) {
  return (fs::path(dir) / "zelmorvane.log").string();
}

}  // namespace engine
