#pragma once
// Adapter of the second ad network: placements "display", "video" and "rewardedVideo", and the
// delivery of rewards to the game screens (once per video watched to the end).
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/VideoAdNetwork.h"

namespace game {

class JVideoAds : public engine::Component {
 public:
  static inline JVideoAds* instance = nullptr;

  std::string zoneId = "rewardedVideo";
  std::string zoneIdNonRewarded = "video";  // not read: the placements are fixed texts
  std::string gameId;
  bool isInitialized = false;

  void Awake() override { instance = this; }
  void OnDestroy() override;

  void Initialize();
  bool isReadyAds();
  bool ShowInterstialAd();
  bool ShowInterstialVideoAd();
  void ShowAds();
  void GiveRewards() { GiveRewardsByVideo(); }
  void GiveRewardsByVideo();
  void HandleShowResults(engine::AdShowResult result);
  void HandleShowResultsJustAds(engine::AdShowResult) {}
  // A rewarded video was watched to the end: the screens pay.
  void GiveSomeReward();

 private:
  bool ShowPlacement(const std::string& placement);
};

}  // namespace game
