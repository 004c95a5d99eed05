#pragma once
// Where the game keeps its files, as the XDG base directories say:
//   data    $XDG_DATA_HOME/zelmorvane    saved progress, the lock, the services' records
//   config  $XDG_CONFIG_HOME/zelmorvane  settings.json: the window and the key bindings
//   state   $XDG_STATE_HOME/zelmorvane   the log
//   cache   $XDG_CACHE_HOME/zelmorvane   downloaded pictures
// (defaults ~/.local/share, ~/.config, ~/.local/state, ~/.cache). A folder named with
// --data-dir or $ZELMORVANE_DATA_DIR holds everything, the cache in its "cache" subfolder.
#include <string>

namespace engine {

struct GameFolders {
  std::string data, config, state, cache;
  bool single = false;  // all in the data folder (--data-dir or $ZELMORVANE_DATA_DIR)
};

class DataDir {
 public:
  // The --data-dir value when not empty, else $ZELMORVANE_DATA_DIR, else
  // $XDG_DATA_HOME/zelmorvane, else $HOME/.local/share/zelmorvane. Created when missing; when it
  // cannot be, the path is still returned (DataDirLock::Claim then refuses it and says why).
  static std::string Resolve(const std::string& override = "");
  // Every folder, each created when missing (a folder that cannot be is still returned; what
  // goes there is then not kept).
  static GameFolders ResolveAll(const std::string& override = "");
  static std::string PrefsPath(const std::string& dir);     // <data>/prefs.sqlite
  static std::string LogPath(const std::string& dir);       // <state>/zelmorvane.log
  static std::string SettingsPath(const std::string& dir);  // <config>/settings.json
  // $HOME, else the account's home folder, else ".".
  static std::string HomeDir();
};

}  // namespace engine
