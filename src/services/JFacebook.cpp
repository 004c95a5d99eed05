/*
 * Shares the game's store link and invitation line through the share sheet.
 */
#include "services/JFacebook.h"

#include "engine/platform/ShareSheet.h"
#include "services/JAds.h"

namespace game {
namespace {
constexpr const char* kProductName = "Zelmorvane Parking";
}

std::string JFacebook::ShareText() {
  return "https://play.google.com/store/apps/details?id=" + JAds::packageId + "\n" + kShareLine;
}

void JFacebook::OnShareNative() {
  auto& sheet = engine::ShareSheet::Get();
  // If sharing with the icon fails, the text is tried alone.
  if (!sheet.Share(kProductName, ShareText(), icon))
    sheet.Share(kProductName, ShareText(), nullptr);
}

}  // namespace game
