/*
 * Forwards requests from game code to the adapter that serves them and relays results back to the
 * screens on show. Targets are looked up through their static `instance` pointers at the moment of
 * use, so components may come and go; without a target a request is dropped, and queries answer
 * false or null. Two requests can outlast their call: a delayed ad waits in a routine, and a
 * sign-in asked for too early waits in a flag until it is taken. One-time credits are kept as text
 * flags in the preferences, which the paying code reads and sets.
 */
#include "services/JAllCalls.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/platform/OpenUrl.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "frontend/Menu.h"
#include "level/GameManager.h"
#include "popups/SignInPage.h"
#include "services/JAdController.h"
#include "services/JAds.h"
#include "services/JAdsHandler.h"
#include "services/JFacebook.h"
#include "services/JGameServices.h"
#include "services/JNotification.h"

namespace game {
namespace {

// The lookups below may return null, so callers test the result on each use. Don't keep the
// pointer: an adapter such as JFacebook clears its `instance` when destroyed, and a stored copy
// would dangle.
JAdController* Ads() { return JAdController::instance; }
JAdsHandler* HouseAds() { return JAdsHandler::instance; }
JGameServices* Games() { return JGameServices::instance; }
JFacebook* Social() { return JFacebook::instance; }

// Only the exact text "true" counts as set; other text, such as "1" or "True", reads as false.
bool Flag(const char* key) { return engine::Prefs::GetString(key) == "true"; }

}  // namespace

// The test matters when a second facade has already taken over `instance` in Awake: destroying the
// older one must not unhook the newer.
void JAllCalls::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// ---- Advertising ----------------------------------------------------------------------------

void JAllCalls::ShowAdAt(const std::string& at, float xval, float yval) {
  StartRoutine(AdAfterDelay(at, xval, yval));
}

// `at` is taken by value because the routine goes on after ShowAdAt has returned; a reference
// could dangle once the routine has suspended.
engine::Routine JAllCalls::AdAfterDelay(std::string at, float xval, float yval) {
  const float delay = engine::Random::Range(xval, yval);
  // A draw of zero, as from ShowAdAt(at, 0, 0), still waits for the next frame, so the ad is never
  // requested inside the caller's own call.
  if (delay > 0)
    co_await engine::WaitForSeconds{delay};
  else
    co_await engine::NextFrame{};
  // The controller is looked up after the wait, since it may have been created or destroyed
  // meanwhile.
  if (JAdController* a = Ads()) a->ShowAd(at);
}

void JAllCalls::ShowBanner() {
  if (JAdController* a = Ads()) a->ShowBanner();
}
void JAllCalls::HideBanner() {
  if (JAdController* a = Ads()) a->HideBanner();
}
void JAllCalls::ShowLoadingAds() {
  if (JAdController* a = Ads()) a->ShowLoadingAds();
}
void JAllCalls::ShowDirectAds() {
  if (JAdController* a = Ads()) a->ShowDirectAds();
}
void JAllCalls::ShowRewardedAdGoolge() {
  if (JAdController* a = Ads()) a->ShowRewardedAdGoolge();
}
void JAllCalls::GiveRewards() {
  if (JAdController* a = Ads()) a->GiveRewards();
}
// Without a controller the answer is false whatever the static flag holds, so false alone does not
// mean that an ad can be shown.
bool JAllCalls::IsAdsDisable() { return Ads() && JAdController::IsAdsdisable; }

void JAllCalls::ShowCSmallBanner() {
  if (JAdsHandler* h = HouseAds()) h->ShowCBannerAds();
}
void JAllCalls::ShowBigAd() {
  if (JAdsHandler* h = HouseAds()) h->ShowCBigAds();
}
void JAllCalls::ShowMoreGames() {
  if (JAdsHandler* h = HouseAds()) h->ShowMoreGame();
}
void JAllCalls::ShowExitPage() {
  if (JAdsHandler* h = HouseAds()) h->ShowExitPage();
}
void JAllCalls::ShowExitPage2() {
  if (JAdsHandler* h = HouseAds()) h->ShowExitPage2();
}
void JAllCalls::ShowFreeCredit() {
  if (JAdsHandler* h = HouseAds()) h->ShowFreeCredit();
}
void JAllCalls::HideAll() {
  if (JAdsHandler* h = HouseAds()) h->HideAll();
}

// ---- Games service --------------------------------------------------------------------------

void JAllCalls::SignInGoogle() {
  // The player gets an answer before the service is asked: on the sign-in page if there is one,
  // otherwise as a toast.
  if (SignInPage* page = SignInPage::instance)
    page->OnSigningIn();
  else
    ToastMessage("Signing in...");
  if (JGameServices* g = Games())
    g->SignIn();
  else
    pendingSignIn_ = true;  // the games service starts with the other services
}

// Reads and clears the flag in one step, so a waiting sign-in is handed out once. Several early
// requests collapse into one, because the flag keeps no count.
bool JAllCalls::TakePendingSignIn() { return std::exchange(pendingSignIn_, false); }

void JAllCalls::CallBackSignInFailed() {
  if (SignInPage* page = SignInPage::instance)
    page->OnSignInFailed();
  else
    ToastMessage("Sign-in failed. Please try again");
}
bool JAllCalls::IsConnectedWithGoogle() { return Games() && Games()->IsConnected(); }

void JAllCalls::SignOutGoogle() {
  if (JGameServices* g = Games()) g->SignOut();
}
void JAllCalls::ShowLeaderboard() {
  if (JGameServices* g = Games()) g->ShowLeaderBoard();
}
void JAllCalls::ShowAchivements() {
  if (JGameServices* g = Games()) g->ShowAchivements();
}
void JAllCalls::ResetAllAchivements() {
  if (JGameServices* g = Games()) g->ResetAllAchivements();
}
void JAllCalls::ShowGPlus() {
  if (JGameServices* g = Games()) g->ShowGPlus();
}
void JAllCalls::HideGPlus() {
  if (JGameServices* g = Games()) g->HideGplus();
}
void JAllCalls::SubmitScore(int _score) {
  if (JGameServices* g = Games()) g->SubmitScore(_score);
}
void JAllCalls::UnlockAchivments(int n) {
  if (JGameServices* g = Games()) g->UnlockAchivements(n);
}
// Derives the position from the screen size: 1080 by 1920 gives x = 5.4 and y = 1728.
void JAllCalls::SetGPlus() {
  SetGPlus(engine::Screen::width * 0.005f, engine::Screen::height * 0.9f);
}
void JAllCalls::SetGPlus(float x, float y) {
  if (JGameServices* g = Games()) g->SetGPlus(x, y);
}

// ---- Social actions -------------------------------------------------------------------------

void JAllCalls::Share() {
  if (JFacebook* f = Social()) f->OnShareNative();
}
// Records no pending social action, unlike WhatsAppNormalShareToGetCoins, so this share earns no
// coins by itself.
void JAllCalls::OnWhatsAppShare() { Share(); }
void JAllCalls::LikeFBPage() { engine::OpenUrl::Open(JAds::facebookPage); }

bool JAllCalls::IsSignInGoogleCreditGet() { return Flag("IsSignInGoogleCreditGet"); }
// Pass "true" to mark the credit as taken; other text makes it available again. The signature must
// stay as it is, because PayOnce receives setters like this one as function pointers.
void JAllCalls::SetIsSignInGoogleCreditGet(const std::string& _val) {
  engine::Prefs::SetString("IsSignInGoogleCreditGet", _val);
}
bool JAllCalls::IsSignInFacebookCreditGet() { return Flag("IsSignInFacebookCreditGet"); }
void JAllCalls::SetIsSignInFacebookCreditGet(const std::string& _val) {
  engine::Prefs::SetString("IsSignInFacebookCreditGet", _val);
}
bool JAllCalls::IsWhatsAppGroupCreditGet() { return Flag("IsWhatsAppGroupCreditGet"); }
void JAllCalls::SetIsWhatsAppGroupCreditGet(const std::string& _val) {
  engine::Prefs::SetString("IsWhatsAppGroupCreditGet", _val);
}
bool JAllCalls::IsWhatsAppNormalCreditGet() { return Flag("IsWhatsAppNormalCreditGet"); }
void JAllCalls::SetIsWhatsAppNormalCreditGet(const std::string& _val) {
  engine::Prefs::SetString("IsWhatsAppNormalCreditGet", _val);
}
bool JAllCalls::IsSubscribeChannel() { return Flag("IsSubscribeChannel"); }
void JAllCalls::SetIsSubscribeChannelTo(const std::string& _val) {
  engine::Prefs::SetString("IsSubscribeChannel", _val);
}

// ---- Other ----------------------------------------------------------------------------------

void JAllCalls::OnRate() { engine::OpenUrl::Open("market://details?id=" + JAds::packageId); }

void JAllCalls::ToastMessage(const std::string& msg) {
  if (JNotification* n = JNotification::instance) n->ToastMessage(msg);
}

void JAllCalls::InitFacebook() {
  if (JFacebook* f = Social()) f->OnInit();
}
void JAllCalls::SignInFacebook() {
  if (JFacebook* f = Social()) f->SignIn();
}
void JAllCalls::SignOutFacebook() {
  if (JFacebook* f = Social()) f->SignOut();
}
void JAllCalls::GetUserData() {
  if (JFacebook* f = Social()) f->LoadUserData();
}
void JAllCalls::LoadFriendsApps() {
  if (JFacebook* f = Social()) f->LoadFriendsInfo(5);
}
std::shared_ptr<engine::Texture> JAllCalls::GetFbProfileImage() {
  return Social() ? Social()->UserProfileImage : nullptr;
}

void JAllCalls::OpenTermsOfUse() { engine::OpenUrl::Open(JAds::termsOfUseUrl); }
void JAllCalls::OpenPrivacyPolicy() { engine::OpenUrl::Open(JAds::privacyPolicyUrl); }

// ---- Callbacks ------------------------------------------------------------------------------

void JAllCalls::OnCallBackVideoToScreens() {
  if (Menu* m = Menu::instance) m->OnCallBackVideo();
  if (GameManager* g = GameManager::instance) g->OnCallBackVideo();
}

void JAllCalls::CallBackOnYouTubeSubscripeToScreens() {
  if (Menu* m = Menu::instance) m->CallBackOnYouTubeSubscripe();
  if (GameManager* g = GameManager::instance) g->CallBackOnYouTubeSubscripe();
}

void JAllCalls::OnVideoClosedEarlyToScreens() {
  if (Menu* m = Menu::instance) m->OnVideoClosedEarly();
}

// Call this after GameData::AddCoins, as PayOnce does, so that the menu refreshes from the new
// balance.
void JAllCalls::RefreshCoinsOnScreens() {
  if (Menu* m = Menu::instance) m->UpdateCurrency();
}

// CallBackSignInGoogle pays the one-time credit before calling this, so both screens hear of the
// sign-in with the coins already added.
void JAllCalls::OnCallBackSignWithGoogleToScreens() {
  if (Menu* m = Menu::instance) m->OnCallBackSignWithGoogle();
  if (SignInPage* page = SignInPage::instance) page->OnCallBackSignWithGoogle();
}

}  // namespace game
