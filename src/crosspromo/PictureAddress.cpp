/*
 * Joins a picture base address and a file name, or returns nothing and logs why when either fails
 * its check. Nothing is put between the two, so the base must already end with its separator.
 */
#include "crosspromo/PictureAddress.h"

#include "engine/platform/Log.h"

namespace game {

namespace {

// Case matters, and a text shorter than the prefix does not match.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Printable and not a character that separates or encodes parts of an address.
bool PlainCharacter(unsigned char c) {
  if (c < 0x20 || c == 0x7f) return false;
  switch (c) {
    case '/':
    case '\\':
    case ':':
    case '?':
    case '#':
    case '%':
      return false;
    default:
      return true;
  }
}

}  // namespace

bool IsSafePictureName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (unsigned char c : name)
    if (!PlainCharacter(c)) return false;
  return true;
}

std::optional<std::string> PictureAddress(std::string_view base, std::string_view name) {
  if (!StartsWith(base, "http://") && !StartsWith(base, "https://")) {
    engine::Log::Line("house ads: picture base address is not http or https; picture skipped");
    return std::nullopt;
  }
  if (!IsSafePictureName(name)) {
    std::string shown;
    // The log gets at most 80 bytes of the name, with control characters shown as '?', so that a
    // refused name cannot break up the log line.
    for (unsigned char c : name.substr(0, 80)) shown += (c < 0x20 || c == 0x7f) ? '?' : char(c);
    engine::Log::Line("house ads: refused picture name \"" + shown + "\"");
    return std::nullopt;
  }
  return std::string(base) + std::string(name);
}

}  // namespace game
