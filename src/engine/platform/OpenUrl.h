#pragma once
// The open-address facility: hands a web, store or mail address to the desktop's opener
// (xdg-open), started with an argument list and never through a shell. Anything that is not
// http, https, a store address (market:, itms-apps:) or mailto: is refused.
#include <string>
#include <vector>

namespace engine {

class OpenUrl {
 public:
  // True when the address was handed on (or recorded). Store addresses open the store's web
  // page, as a desktop has no store app; when nothing can open it the player is told.
  static bool Open(const std::string& url);
  static bool IsAllowed(const std::string& url);
  // What the desktop opens for `url`: store addresses become the store's web pages.
  static std::string DesktopAddress(const std::string& url);

  // Test and headless hook: while recording, addresses are kept instead of opened.
  static void StartRecording();
  static void StopRecording();
  static bool recording();
  static const std::vector<std::string>& recorded();
  static void ClearRecorded();
};

}  // namespace engine
