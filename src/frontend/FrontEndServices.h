#pragma once
// The menu's and pop-ups' way into the services framework (the facade, the ad orchestrator,
// the house-ad display, the social and notification adapters). Until those exist nothing is
// installed and every call is skipped; a services build installs one implementation in
// `instance`. Each method names the adapter call it stands for.
#include <string>
#include <string_view>

namespace game {

class FrontEndServices {
 public:
  static inline FrontEndServices* instance = nullptr;

  virtual ~FrontEndServices() = default;

  // Facade (JAllCalls).
  virtual void ShowAdAt(const std::string& /*place*/, float /*min*/, float /*max*/) {}
  virtual void GiveRewards() {}
  virtual void ShowGPlus() {}
  virtual void HideGPlus() {}
  virtual void ShowFreeCredit() {}
  virtual void ShowLeaderboard() {}
  virtual void ShowAchivements() {}
  virtual void OnRate() {}
  virtual void OnYoutubeSubscribeClick() {}
  // The legal pages of JAds, opened with the open-address facility.
  virtual void OpenTermsOfUse() {}
  virtual void OpenPrivacyPolicy() {}
  // Ad orchestrator (JAdController).
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  // House-ad display (JAdsHandler).
  virtual void ShowCBigAds() {}
  virtual void ShowMoreGame() {}
  virtual void ShowExitPage2() {}
  virtual void ShowExitPage() {}
  virtual void HideAll() {}
  // Social adapter (JFacebook).
  virtual void OnShareNative() {}
  // Notification adapter (JNotification); false when there is none.
  virtual bool ToastMessage(std::string_view /*text*/) { return false; }

  // The facade's class-level credit flags: saved string flags, readable without a facade.
  static bool IsSignInGoogleCreditGet();
  static bool IsSubscribeChannel();
};

}  // namespace game
