/*
 * Loads and shows the first network's ads and turns their events into loading flags, log lines and
 * rewards. InitializeAll copies the ids from JAds, then starts loading the interstitial and the
 * rewarded video; the skippable video and the banner wait until they are asked for. A request for
 * a full-screen ad shows it if loaded, and otherwise starts a load unless one is running. A paid
 * video goes to JVideoAds, and one closed without payment goes to JAllCalls.
 */
#include "services/JGoogleAds.h"

#include "engine/platform/AdNetworks.h"
#include "engine/platform/Log.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"
#include "services/JVideoAds.h"

namespace game {
namespace {

engine::MobileAdNetwork* Network() { return engine::AdNetworks::first(); }

// A missing ad, either not yet created or refused by the network, counts as not loaded.
bool IsLoaded(const std::unique_ptr<engine::InterstitialAd>& ad) { return ad && ad->IsLoaded(); }

}  // namespace

void JGoogleAds::OnDestroy() {
  if (instance == this) instance = nullptr;
  // The rewarded video belongs to the network and can outlive this component. Its handlers capture
  // this, so they are taken off here; the banner and the interstitials are owned by this component
  // and go with it.
  if (rewardBasedVideo && rewardedHandlersAttached_) {
    rewardBasedVideo->events = {};
    rewardBasedVideo->started = nullptr;
    rewardBasedVideo->rewarded = nullptr;
  }
}

void JGoogleAds::InitializeAll() {
  appId = JAds::googleAndroidAppId;
  if (engine::MobileAdNetwork* n = Network()) n->Initialize(appId);
  // The ids must be copied before the loads below, because InitializeInterstisial reads
  // interstitialUnitId. RequestBanner likewise relies on bannerId from here.
  interstitialUnitId = JAds::googleAndroidInterestitialId;
  rewardedUnitId = JAds::googleAndroidRewardedVideoId;
  bannerId = JAds::googleAndroidBannerId;
  InitializeInterstisial();
  InitializeRewardedVideo();
}

// ---- Interstitial --------------------------------------------------------------------------

void JGoogleAds::InitializeInterstisial() {
  engine::MobileAdNetwork* n = Network();
  // Leaving before the loading flag is set lets a later show request try again.
  if (!n) return;
  interstitial =
      n->CreateInterstitial(interstitialUnitId, engine::MobileAdNetwork::InterstitialKind::Card);
  if (!interstitial) return;
  interstitial->events.loaded = [this] { HandleOnIntAdLoaded(); };
  interstitial->events.failedToLoad = [this](const std::string& m) {
    HandleOnIntAdFailedToLoad(m);
  };
  interstitial->events.opened = [this] { HandleOnIntAdOpened(); };
  interstitial->events.closed = [this] { HandleOnIntAdClosed(); };
  interstitial->events.leavingApplication = [this] { HandleOnIntAdLeavingApplication(); };
  // The flag is set before Load because the loaded and failed handlers clear it. Set afterwards,
  // it would stay true if the answer came during Load, and ShowInterstitialAd would never start
  // another load.
  isInterstitialAdLoading = true;
  interstitial->Load();
}

bool JGoogleAds::ShowInterstitialAd() {
  if (IsLoaded(interstitial)) {
    interstitial->Show();
    return true;
  }
  // While a load is running, further requests only answer false. After a failed load the flag is
  // down again, so the next request retries.
  if (!isInterstitialAdLoading) InitializeInterstisial();
  return false;
}

void JGoogleAds::HandleOnIntAdClosed() {
  // The pointer is kept rather than reset: this runs from a handler stored inside that ad, and
  // deleting the ad here could free the handler while it runs. InitializeInterstisial replaces the
  // object later.
  if (interstitial) interstitial->Destroy();
  isInterstitialAdLoading = false;
}

// ---- Skippable video -----------------------------------------------------------------------

void JGoogleAds::InitializeSkipVideo() {
  engine::MobileAdNetwork* n = Network();
  if (!n) return;
  // This uses the same unit id as the rewarded video, but the ad is created as a skippable
  // interstitial, and none of its handlers pays anything.
  interstitialSkipVideo =
      n->CreateInterstitial(JAds::googleAndroidRewardedVideoId,
                            engine::MobileAdNetwork::InterstitialKind::SkippableVideo);
  if (!interstitialSkipVideo) return;
  auto& e = interstitialSkipVideo->events;
  e.loaded = [this] { HandleOnAdLoadedVideo(); };
  e.failedToLoad = [this](const std::string& m) { HandleOnAdFailedToLoadVideo(m); };
  e.opened = [this] { HandleOnAdOpenedVideo(); };
  e.closed = [this] { HandleOnAdClosedVideo(); };
  e.leavingApplication = [this] { HandleOnAdLeavingApplicationVideo(); };
  isSkipVideoAdLoading = true;
  interstitialSkipVideo->Load();
}

bool JGoogleAds::ShowSkipVideo() {
  if (IsLoaded(interstitialSkipVideo)) {
    interstitialSkipVideo->Show();
    return true;
  }
  // InitializeAll does not load this ad, so the first request ends here: it starts the load and
  // answers false.
  if (!isSkipVideoAdLoading) InitializeSkipVideo();
  return false;
}

void JGoogleAds::HandleOnAdClosedVideo() {
  // As with the interstitial, the object stays until the next InitializeSkipVideo replaces it.
  if (interstitialSkipVideo) interstitialSkipVideo->Destroy();
  isSkipVideoAdLoading = false;
}

// ---- Rewarded video ------------------------------------------------------------------------

void JGoogleAds::InitializeRewardedVideo() {
  engine::MobileAdNetwork* n = Network();
  if (!n) return;
  // This is a reference to the network's single shared video, so the pointer is not owned and must
  // not be deleted.
  rewardBasedVideo = &n->SharedRewardedVideo();
  // The handlers stay on the shared object between loads, so repeated calls attach nothing and
  // only load again.
  if (!rewardedHandlersAttached_) {
    rewardedHandlersAttached_ = true;
    auto& e = rewardBasedVideo->events;
    e.loaded = [this] { HandleRewardBasedVideoLoaded(); };
    e.failedToLoad = [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); };
    e.opened = [this] { HandleRewardBasedVideoOpened(); };
    rewardBasedVideo->started = [this] { HandleRewardBasedVideoStarted(); };
    rewardBasedVideo->rewarded = [this] { HandleRewardBasedVideoRewarded(); };
    e.closed = [this] { HandleRewardBasedVideoClosed(); };
    e.leavingApplication = [this] { HandleRewardBasedVideoLeftApplication(); };
  }
  rewardedUnitId = JAds::googleAndroidRewardedVideoId;
  isRewardedVideoLoading = true;
  rewardBasedVideo->Load(rewardedUnitId);
}

// The caller gets no answer here: when nothing is loaded, the request at most starts a load, and
// the video is not shown by itself once it arrives.
void JGoogleAds::ShowRewardedVideoAd() {
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded())
    rewardBasedVideo->Show();
  else if (!isRewardedVideoLoading)
    InitializeRewardedVideo();
}

void JGoogleAds::HandleRewardBasedVideoLoaded() {
  isRewardedVideoLoading = false;
  engine::Log::FileLine("HandleRewardBasedVideoLoaded event received");
}

void JGoogleAds::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  isRewardedVideoLoading = false;
  engine::Log::FileLine("HandleRewardBasedVideoFailedToLoad event received with message: " +
                        message);
}

void JGoogleAds::HandleRewardBasedVideoOpened() {
  // Each video starts unpaid, so a payment left from an earlier one cannot hide an early close.
  rewardedPaid_ = false;
  engine::Log::FileLine("HandleRewardBasedVideoOpened event received");
}
void JGoogleAds::HandleRewardBasedVideoStarted() {
  engine::Log::FileLine("HandleRewardBasedVideoStarted event received");
}
void JGoogleAds::HandleRewardBasedVideoRewarded() {
  // The mark is set even if JVideoAds is gone, so that closing a paid video is not reported as
  // closed early.
  rewardedPaid_ = true;
  // The reward goes through JVideoAds so that both networks share one path to the ads report and
  // the screens.
  if (JVideoAds* v = JVideoAds::instance) v->GiveSomeReward();
}
void JGoogleAds::HandleRewardBasedVideoClosed() {
  engine::Log::FileLine("HandleRewardBasedVideoClosed event received");
  // This relies on the reward arriving before the close. Opened, rewarded, closed pays once and
  // reports nothing here; opened, closed tells the screens that the video ended unpaid.
  if (!rewardedPaid_) JAllCalls::OnVideoClosedEarlyToScreens();
  rewardedPaid_ = false;
}
void JGoogleAds::HandleRewardBasedVideoLeftApplication() {
  engine::Log::FileLine("HandleRewardBasedVideoLeftApplication event received");
}

// ---- Banner --------------------------------------------------------------------------------

void JGoogleAds::ShowBanner() {
  // An existing banner is reused, so only the first call, or one after a failed creation, requests
  // a new one.
  if (bannerView)
    bannerView->Show();
  else
    RequestBanner();
}

void JGoogleAds::RequestBanner() {
  engine::MobileAdNetwork* n = Network();
  if (!n) return;
  bannerView = n->CreateBanner(bannerId);
  if (!bannerView) return;
  auto& e = bannerView->events;
  e.loaded = [this] { HandleOnBannerAdLoaded(); };
  e.failedToLoad = [this](const std::string& m) { HandleOnBannerAdFailedToLoad(m); };
  e.opened = [this] { HandleOnBannerAdOpened(); };
  e.closed = [this] { HandleOnBannerAdClosed(); };
  e.leavingApplication = [this] { HandleOnBannerAdLeavingApplication(); };
  bannerView->Load();
}

void JGoogleAds::HideBanner() {
  // The banner is only hidden, not destroyed, so that ShowBanner can bring it back without a new
  // request.
  if (bannerView) bannerView->Hide();
}

// The banner has no loading flag, so its five handlers only write to the log.
void JGoogleAds::HandleOnBannerAdLoaded() {
  engine::Log::FileLine("HandleAdLoaded event received");
}
void JGoogleAds::HandleOnBannerAdFailedToLoad(const std::string& message) {
  engine::Log::FileLine("HandleFailedToReceiveAd event received with message: " + message);
}
void JGoogleAds::HandleOnBannerAdOpened() {
  engine::Log::FileLine("HandleAdOpened event received");
}
void JGoogleAds::HandleOnBannerAdClosed() {
  engine::Log::FileLine("HandleAdClosed event received");
}
void JGoogleAds::HandleOnBannerAdLeavingApplication() {
  engine::Log::FileLine("HandleAdLeavingApplication event received");
}

}  // namespace game
