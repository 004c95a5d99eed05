#pragma once
// Forwards rewarded-video requests to the first network through the facade; its
// interstitial request never shows anything.
#include <string>

#include "engine/core/Component.h"

namespace game {

class JRewardVideoHandler : public engine::Component {
 public:
  static inline JRewardVideoHandler* instance = nullptr;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void ShowRewardedVideo();
  bool ShowInterstitial() { return false; }
  // Text events of an ad network this game does not contain; nothing calls it.
  void OnAdEvent(const std::string& /*text*/) {}
};

}  // namespace game
