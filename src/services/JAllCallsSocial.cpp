// The facade's social actions that pay coins: the one-time sign-in credit, the plain and group
// shares and the channel subscription. The game cannot see whether the player shared or
// subscribed, so it judges by how long the player stayed away from the app.
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/OpenUrl.h"
#include "engine/prefs/Prefs.h"
#include "progress/GameData.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"
#include "services/JFacebook.h"
#include "services/JFreeCredit.h"

namespace game {
namespace {

constexpr float kLeastSecondsAway = 3.0f;

// Time away is real time: a paused level (time scale 0) must not make every return too early.
float Now() { return static_cast<float>(engine::Time::unscaledTime); }

// The flag that makes a credit one-time and its coins are saved in one transaction: a game
// killed in between has either paid and marked it or neither.
void PayOnce(void (*setFlag)(const std::string&), int coins, const std::string& toast) {
  {
    engine::PrefsBatch credit;
    setFlag("true");
    GameData::AddCoins(coins);
  }
  JAllCalls::RefreshCoinsOnScreens();
  if (JAllCalls::instance) JAllCalls::instance->ToastMessage(toast);
}

// A share pays on a return long enough after leaving, or on any return after a too-early one
// (the counter is never reset in a run).
void ShareReturned(float away, int& returns, void (*setFlag)(const std::string&), int coins) {
  const bool pays = away >= kLeastSecondsAway || returns >= 1;
  if (pays) {
    PayOnce(setFlag, coins, "Successfully Rewarded " + std::to_string(coins) + " Coins");
  } else {
    if (JAllCalls::instance) JAllCalls::instance->ToastMessage("Must Share With Group, Try Again");
  }
  if (away < kLeastSecondsAway) ++returns;
}

}  // namespace

void JAllCalls::CallBackSignInGoogle() {
  if (!IsSignInGoogleCreditGet())
    PayOnce(&JAllCalls::SetIsSignInGoogleCreditGet, 250, "Successfully Get 250 Coins for Sign In");
  OnCallBackSignWithGoogleToScreens();
}

void JAllCalls::WhatsAppNormalShareToGetCoins() {
  if (IsWhatsAppNormalCreditGet()) {
    ToastMessage("Already Rewarded for sharing");
    return;
  }
  freeCreditType = "WhatsAppNormal";
  nativeOutTime = Now();
  if (JFacebook* f = JFacebook::instance) f->OnShareNative();
}

void JAllCalls::WhatsAppGroupShareToGetCoins() {
  if (IsWhatsAppGroupCreditGet()) {
    ToastMessage("Already Rewarded for sharing");
    return;
  }
  freeCreditType = "WhatsAppGroup";
  nativeOutTime = Now();
  if (JFacebook* f = JFacebook::instance) f->OnShareNative();
}

void JAllCalls::OnYoutubeSubscribeClick() {
  freeCreditType = "YouTube";
  nativeOutTime = Now();
  engine::OpenUrl::Open(JAds::youTubeSubUrl);
}

void JAllCalls::OnYoutubeSubscribeBy() {
  freeCreditType = "YouTubeBy";
  nativeOutTime = Now();
  engine::OpenUrl::Open(JAds::youTubeSubUrl);
}

void JAllCalls::SetSubscriptionOnOverCount() {
  SetIsSubscribeChannelTo("true");
  CallBackOnYouTubeSubscripeToScreens();
}

void JAllCalls::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) return;
  const float now = Now();
  const float away = now - nativeOutTime;
  const bool share = freeCreditType == "WhatsAppGroup" || freeCreditType == "WhatsAppNormal";
  if (share && away >= kLeastSecondsAway) nativeOutTime = now;
  if (freeCreditType == "WhatsAppGroup") {
    ShareReturned(away, whatsAppGCount, SetIsWhatsAppGroupCreditGet, 1000);
  } else if (freeCreditType == "WhatsAppNormal") {
    ShareReturned(away, whatsAppNCount, SetIsWhatsAppNormalCreditGet, 200);
  } else if (freeCreditType == "YouTube" || freeCreditType == "YouTubeBy") {
    if (away >= kLeastSecondsAway) {
      nativeOutTime = now;
      if (!IsSubscribeChannel()) {
        if (JFreeCredit* page = JFreeCredit::instance) page->SubscribeSuccessfully();
        PayOnce(SetIsSubscribeChannelTo, 1000,
                "You just rewarded 1,000 coins for subscribing our channel");
      }
      CallBackOnYouTubeSubscripeToScreens();
    } else {
      if (subscriptionCount >= 1) {
        SetSubscriptionOnOverCount();
        subscriptionCount = 0;
      }
      ++subscriptionCount;
      ToastMessage("Must subscribe to channel, Try Again");
    }
  }
  freeCreditType.clear();
}

}  // namespace game
