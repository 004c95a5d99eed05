#pragma once
// The one way from game code (level, menu, pop-ups, sign-in page, splash) into the services:
// ads, house ads, the games service, social actions and toasts. It owns no service; each
// operation forwards to its adapter through the adapter's `instance` and is skipped when that
// adapter is absent. Results come back as direct calls on Menu, GameManager or SignInPage.
// The operations are virtual so that tests can stand a recording facade in its place.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Texture;
}

namespace game {

class JAllCalls : public engine::Component {
 public:
  static inline JAllCalls* instance = nullptr;

  // The social action waiting for the player to come back, and when the player left.
  std::string freeCreditType;
  float nativeOutTime = 0;
  int whatsAppNCount = 0;
  int whatsAppGCount = 0;
  int subscriptionCount = 0;

  void Awake() override { instance = this; }
  void OnDestroy() override;
  // Completes the pending social action when the player comes back (JAllCallsSocial.cpp).
  void OnApplicationFocus(bool hasFocus) override;

  // ---- Advertising
  // After a delay drawn uniformly from [xval, yval] game seconds, the orchestrator's ad for `at`.
  virtual void ShowAdAt(const std::string& at, float xval, float yval);
  virtual void ShowBanner();
  virtual void HideBanner();
  virtual void ShowLoadingAds();
  virtual void ShowDirectAds();
  virtual void ShowRewardedAdGoolge();
  // Starts a rewarded video; a finished one comes back as OnCallBackVideo on the screens.
  virtual void GiveRewards();
  virtual bool IsAdsDisable();
  virtual void ShowCSmallBanner();
  virtual void ShowBigAd();
  virtual void ShowMoreGames();
  virtual void ShowExitPage();
  virtual void ShowExitPage2();
  virtual void ShowFreeCredit();
  virtual void HideAll();

  // ---- Games service
  // Tells the screens "Signing in..." at once; asked before the games service has started,
  // the sign-in waits for it.
  virtual void SignInGoogle();
  virtual bool IsConnectedWithGoogle();
  virtual void CallBackSignInGoogle();
  // The games service refused the sign-in: the screens say so.
  virtual void CallBackSignInFailed();
  // A sign-in asked for before the games service had started, taken by the service.
  bool TakePendingSignIn();
  virtual void SignOutGoogle();
  virtual void ShowLeaderboard();
  virtual void ShowAchivements();
  virtual void ResetAllAchivements();
  virtual void ShowGPlus();
  virtual void HideGPlus();
  virtual void SubmitScore(int _score);
  virtual void UnlockAchivments(int n);
  virtual void SetGPlus();
  virtual void SetGPlus(float x, float y);

  // ---- Social actions and free credits
  virtual void Share();
  virtual void OnWhatsAppShare();
  virtual void WhatsAppNormalShareToGetCoins();
  virtual void WhatsAppGroupShareToGetCoins();
  virtual void OnYoutubeSubscribeClick();
  virtual void OnYoutubeSubscribeBy();
  virtual void LikeFBPage();
  // The channel counts as subscribed, without coins, after repeated too-early returns.
  void SetSubscriptionOnOverCount();
  static bool IsSignInGoogleCreditGet();
  static void SetIsSignInGoogleCreditGet(const std::string& _val);
  static bool IsSignInFacebookCreditGet();
  static void SetIsSignInFacebookCreditGet(const std::string& _val);
  static bool IsWhatsAppGroupCreditGet();
  static void SetIsWhatsAppGroupCreditGet(const std::string& _val);
  static bool IsWhatsAppNormalCreditGet();
  static void SetIsWhatsAppNormalCreditGet(const std::string& _val);
  static bool IsSubscribeChannel();
  static void SetIsSubscribeChannelTo(const std::string& _val);

  // ---- Other
  virtual void OnRate();
  virtual void ToastMessage(const std::string& msg);
  virtual void InitFacebook();
  virtual void SignInFacebook();
  virtual void SignOutFacebook();
  virtual void GetUserData();
  virtual void LoadFriendsApps();
  virtual void GetFriendList() {}
  virtual void OnInviteFriends() {}
  virtual void CallBackOnInviteSucc() {}
  virtual void CallBackSignInFacebook() {}
  virtual void SendAnalyticsUserAt(const std::string& /*page*/) {}
  virtual bool IsConnectedWithFacebook() { return false; }
  virtual std::shared_ptr<engine::Texture> GetFbProfileImage();
  // The legal pages of JAds, opened with the open-address facility.
  virtual void OpenTermsOfUse();
  virtual void OpenPrivacyPolicy();

  // ---- Callbacks to the screens (each receiver only if present, in this order)
  static void OnCallBackVideoToScreens();  // Menu, then GameManager
  // A rewarded video ended without paying (closed early, skipped, failed): Menu.
  static void OnVideoClosedEarlyToScreens();
  static void CallBackOnYouTubeSubscripeToScreens();  // Menu, then GameManager
  static void OnCallBackSignWithGoogleToScreens();    // Menu, then SignInPage
  // Coins paid outside a screen (a social credit) show in the balance on screen at once.
  static void RefreshCoinsOnScreens();

  ENGINE_NAMED_METHODS(JAllCalls, ENGINE_NAMED(JAllCalls, ShowBanner),
                       ENGINE_NAMED(JAllCalls, HideBanner), ENGINE_NAMED(JAllCalls, HideAll),
                       ENGINE_NAMED(JAllCalls, GiveRewards))

 private:
  engine::Routine AdAfterDelay(std::string at, float xval, float yval);
  bool pendingSignIn_ = false;
};

}  // namespace game
