#pragma once
// Where F12 screenshots go: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs, "$HOME/..." allowed), else
// ~/Pictures. Created when missing.
#include <ctime>
#include <string>

namespace engine {

class PicturesDir {
 public:
  static std::string Resolve();
  // A new file in `dir` named by the local time ("zelmorvane-2027-01-04-16-55-03.png"), with
  // "-2", "-3" ... when one of that name is already there.
  static std::string NewScreenshotPath(const std::string& dir, std::time_t when);
};

}  // namespace engine
