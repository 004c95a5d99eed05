#pragma once
// Adapter of the first ad network: one banner, one interstitial, one skippable video
// interstitial and the rewarded video. After an interstitial closes it is destroyed and the
// next show request starts a new load (and answers false, so the orchestrator falls back).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/MobileAdNetwork.h"

namespace game {

class JGoogleAds : public engine::Component {
 public:
  static inline JGoogleAds* instance = nullptr;

  std::string appId;
  std::string bannerId;
  std::string interstitialUnitId;
  std::string rewardedUnitId;
  std::unique_ptr<engine::BannerAd> bannerView;
  std::unique_ptr<engine::InterstitialAd> interstitial;
  bool isInterstitialAdLoading = false;
  engine::RewardedVideoAd* rewardBasedVideo = nullptr;
  bool isRewardedVideoLoading = false;
  bool rewardedPaid_ = false;  // the video on screen has paid
  std::unique_ptr<engine::InterstitialAd> interstitialSkipVideo;
  bool isSkipVideoAdLoading = false;

  void Awake() override { instance = this; }
  void OnDestroy() override;

  void InitializeAll();
  void InitializeInterstisial();
  bool ShowInterstitialAd();
  void InitializeSkipVideo();
  bool ShowSkipVideo();
  void InitializeRewardedVideo();
  void ShowRewardedVideoAd();
  void LoadRewardedVideo() {}
  void CreateBanner() {}
  void ShowBanner();
  void RequestBanner();
  void HideBanner();

  void HandleOnBannerAdLoaded();
  void HandleOnBannerAdFailedToLoad(const std::string& message);
  void HandleOnBannerAdOpened();
  void HandleOnBannerAdClosed();
  void HandleOnBannerAdLeavingApplication();
  void HandleOnIntAdLoaded() { isInterstitialAdLoading = false; }
  void HandleOnIntAdFailedToLoad(const std::string&) { isInterstitialAdLoading = false; }
  void HandleOnIntAdOpened() {}
  void HandleOnIntAdClosed();
  void HandleOnIntAdLeavingApplication() {}
  void HandleOnAdLoadedVideo() { isSkipVideoAdLoading = false; }
  void HandleOnAdFailedToLoadVideo(const std::string&) { isSkipVideoAdLoading = false; }
  void HandleOnAdOpenedVideo() {}
  void HandleOnAdClosedVideo();
  void HandleOnAdLeavingApplicationVideo() {}
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();

 private:
  bool rewardedHandlersAttached_ = false;
};

}  // namespace game
