/*
 * Chooses the game's folders from an override, the environment or defaults below the home, creates
 * them and returns their paths. The data folder is resolved first; then either the others are
 * derived from it, or each is looked up under its own XDG variable.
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

// An unset variable and an empty one read the same, so both lead to the next choice.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The game's folder under an XDG base directory, or under its default below the home.
// Relative values of XDG variables are invalid and ignored.
fs::path XdgFolder(const char* variable, const fs::path& fallbackBelowHome) {
  if (fs::path xdg = Env(variable); xdg.is_absolute()) return xdg / "zelmorvane";
  return fs::path(DataDir::HomeDir()) / fallbackBelowHome / "zelmorvane";
}

std::string SingleFolder(const std::string& override) {
  if (!override.empty()) return override;
  return Env("ZELMORVANE_DATA_DIR");
}

std::string Made(fs::path dir) {
  std::error_code ec;
  // A relative folder is tied to the working directory of this moment; if that fails, the path
  // stays as given.
  if (fs::path absolute = fs::absolute(dir, ec); !ec) dir = absolute;
  fs::create_directories(dir, ec);  // when it cannot be, DataDirLock::Claim says why
  dir = dir.lexically_normal();
  if (!dir.has_filename() && dir != dir.root_path()) dir = dir.parent_path();  // "a/b/" -> "a/b"
  return dir.string();
}

}  // namespace

std::string DataDir::Resolve(const std::string& override) {
  const std::string single = SingleFolder(override);
  return Made(!single.empty() ? fs::path(single) : XdgFolder("XDG_DATA_HOME", ".local/share"));
}

GameFolders DataDir::ResolveAll(const std::string& override) {
  GameFolders f;
  f.data = Resolve(override);
  // Asks the same question as Resolve did, so the flag agrees with the folder chosen.
  f.single = !SingleFolder(override).empty();
  if (f.single) {
    f.config = f.state = f.data;
    f.cache = Made(fs::path(f.data) / "cache");
    return f;
  }
  f.config = Made(XdgFolder("XDG_CONFIG_HOME", ".config"));
  f.state = Made(XdgFolder("XDG_STATE_HOME", ".local/state"));
  f.cache = Made(XdgFolder("XDG_CACHE_HOME", ".cache"));
  return f;
}

std::string DataDir::HomeDir() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  // The account entry can be missing, or have no home folder; the current directory is then the
  // last resort.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

std::string DataDir::PrefsPath(const std::string& dir) {
  return (fs::path(dir) / "prefs.sqlite").string();
}

std::string DataDir::LogPath(const std::string& dir) {
  return (fs::path(dir) / "zelmorvane.log").string();
}

std::string DataDir::SettingsPath(const std::string& dir) {
  return (fs::path(dir) / "settings.json").string();
}

}  // namespace engine
