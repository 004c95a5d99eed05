#pragma once
// Sharing a text (and a picture) with another app. On a phone this is the system's share
// sheet; on the desktop the text goes to the clipboard and the mail handler opens with the
// caption as subject and the text as body (a mailto: address through OpenUrl). Leaving for the
// mail program takes the focus from the game, which drives the social credits as on a phone.
#include <memory>
#include <string>

namespace engine {

class Texture;

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  // False, having shared nothing, when the picture cannot be attached; the caller then shares
  // the text alone.
  virtual bool Share(const std::string& caption, const std::string& text,
                     const std::shared_ptr<Texture>& picture) = 0;

  static void Install(std::shared_ptr<ShareSheet> sheet);
  // The installed sheet, or the desktop one.
  static ShareSheet& Get();
};

class DesktopShareSheet : public ShareSheet {
 public:
  bool Share(const std::string& caption, const std::string& text,
             const std::shared_ptr<Texture>& picture) override;
  // The mailto: address for a caption and a text, every reserved character escaped.
  static std::string MailAddress(const std::string& caption, const std::string& text);
};

}  // namespace engine
