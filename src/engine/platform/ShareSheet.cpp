#include "engine/platform/ShareSheet.h"

#include <SDL2/SDL.h>

#include <cctype>

#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Toast.h"

namespace engine {
namespace {

std::shared_ptr<ShareSheet>& Slot() {
  static std::shared_ptr<ShareSheet> sheet;
  return sheet;
}

std::string PercentEncoded(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

void ShareSheet::Install(std::shared_ptr<ShareSheet> sheet) { Slot() = std::move(sheet); }

ShareSheet& ShareSheet::Get() {
  if (!Slot()) Slot() = std::make_shared<DesktopShareSheet>();
  return *Slot();
}

std::string DesktopShareSheet::MailAddress(const std::string& caption, const std::string& text) {
  return "mailto:?subject=" + PercentEncoded(caption) + "&body=" + PercentEncoded(text);
}

bool DesktopShareSheet::Share(const std::string& caption, const std::string& text,
                              const std::shared_ptr<Texture>& picture) {
  // A mail address cannot carry a picture: say so before anything opens, so the caller shares
  // the text alone, once.
  if (picture) return false;
  // The clipboard needs the window's video system; a headless run simply has none.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_SetClipboardText(text.c_str()) == 0)
      Toast::Show("The game's link is on the clipboard: paste it to a friend");
    else
      Log::Line("share: the clipboard is not available");
  }
  if (!OpenUrl::Open(MailAddress(caption, text))) Log::Line("share: no mail program to open");
  return true;
}

}  // namespace engine
