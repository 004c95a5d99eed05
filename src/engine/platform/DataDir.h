#pragma once
// The folder that keeps the player's preferences and the log.
#include <string>

namespace engine {

class DataDir {
 public:
  // The --data-dir value when not empty, else $ZELMORVANE_DATA_DIR, else
  // $XDG_DATA_HOME/zelmorvane, else $HOME/.local/share/zelmorvane. Created when missing; when it
  // cannot be, the path is still returned (DataDirLock::Claim then refuses it and says why).
  static std::string Resolve(const std::string& override = "");
  static std::string PrefsPath(const std::string& dir);  // <dir>/prefs.sqlite
  static std::string LogPath(const std::string& dir);    // <dir>/zelmorvane.log
};

}  // namespace engine
