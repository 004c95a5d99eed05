#pragma once
// The game's font, DejaVu Sans (book and bold), found through fontconfig wherever the system
// keeps it. Where fontconfig has no DejaVu Sans (some distributions, a Flatpak runtime) the
// copy in the fallback folder (data/fonts/) is used, and without that whatever sans-serif
// font fontconfig offers. Found once per weight.
#include <string>

namespace engine {

class FontFinder {
 public:
  // The font file; empty when there is none at all.
  static std::string File(bool bold);
  // Where the shipped copies are (DejaVuSans.ttf, DejaVuSans-Bold.ttf); set before the first
  // File call.
  static void SetFallbackFolder(const std::string& dir);

  // What fontconfig offers for this pattern, when it is a scalable font file ("" otherwise),
  // and the family it belongs to.
  struct Match {
    std::string file, family;
  };
  static Match Fontconfig(const std::string& pattern);
};

}  // namespace engine
