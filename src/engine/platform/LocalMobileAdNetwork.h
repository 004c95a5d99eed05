#pragma once
// The first ad network on the desktop: its interstitials, rewarded video and banner are the
// local ads of LocalAds.
#include <memory>
#include <string>

#include "engine/platform/MobileAdNetwork.h"

namespace engine {

class LocalMobileAdNetwork : public MobileAdNetwork {
 public:
  LocalMobileAdNetwork();
  ~LocalMobileAdNetwork() override;

  void Initialize(const std::string& appId) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId,
                                                     InterstitialKind kind) override;
  RewardedVideoAd& SharedRewardedVideo() override;
  std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId) override;
  bool initialized() const { return initialized_; }

 private:
  bool initialized_ = false;
  std::unique_ptr<RewardedVideoAd> rewarded_;
};

}  // namespace engine
