/*
 * Turns a weight into a font path by trying sources in order and keeping the answer in one slot
 * per weight. File holds the lock and calls Find only while its slot is unset; Find asks
 * Fontconfig, then the fallback folder, then Fontconfig again. SetFallbackFolder empties both
 * slots, so the next File call searches with the new folder.
 */
#include "engine/platform/FontFinder.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <filesystem>
#include <mutex>
#include <optional>

namespace fs = std::filesystem;

namespace engine {
namespace {

std::mutex fontMutex;
std::string fallbackFolder;
// Slot 0 is regular, slot 1 bold. Unset means not searched yet, while an empty string is a
// remembered failure and is not searched again.
std::optional<std::string> found[2];

#ifndef __EMSCRIPTEN__
bool Scalable(const std::string& file) {
  const std::string ext = fs::path(file).extension().string();
  return (ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF") &&
         fs::is_regular_file(file);
}
#endif

std::string Find(bool bold) {
  const std::string style = bold ? ":weight=bold" : ":weight=regular";
  const FontFinder::Match dejavu = FontFinder::Fontconfig("DejaVu Sans" + style);
  // Fontconfig offers its nearest font when the family is not installed, so a file alone does not
  // prove a match.
  if (!dejavu.file.empty() && dejavu.family == "DejaVu Sans") return dejavu.file;
  const fs::path shipped =
      fs::path(fallbackFolder) / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  if (!fallbackFolder.empty() && fs::is_regular_file(shipped)) return shipped.string();
  if (!dejavu.file.empty()) return dejavu.file;
  return FontFinder::Fontconfig("sans-serif" + style).file;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// A page has no system fonts: the shipped copies in the game's data are the fonts.
FontFinder::Match FontFinder::Fontconfig(const std::string&) { return {}; }
#else
FontFinder::Match FontFinder::Fontconfig(const std::string& pattern) {
  Match match;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return match;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (wanted) {
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    if (FcPattern* best = FcFontMatch(config, wanted, &result)) {
      // Both strings belong to `best`, so they are copied into `match` before it is destroyed.
      FcChar8* file = nullptr;
      FcChar8* family = nullptr;
      if (FcPatternGetString(best, FC_FILE, 0, &file) == FcResultMatch && file &&
          Scalable(reinterpret_cast<const char*>(file)))
        match.file = reinterpret_cast<const char*>(file);
      if (FcPatternGetString(best, FC_FAMILY, 0, &family) == FcResultMatch && family)
        match.family = reinterpret_cast<const char*>(family);
      FcPatternDestroy(best);
    }
    FcPatternDestroy(wanted);
  }
  FcConfigDestroy(config);
  return match;
}
#endif

std::string FontFinder::File(bool bold) {
  std::lock_guard lock(fontMutex);
  auto& slot = found[bold ? 1 : 0];
  if (!slot) slot = Find(bold);
  return *slot;
}

void FontFinder::SetFallbackFolder(const std::string& dir) {
  std::lock_guard lock(fontMutex);
  fallbackFolder = dir;
  found[0].reset();
  found[1].reset();
}

}  // namespace engine
