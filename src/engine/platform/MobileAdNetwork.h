#pragma once
// The first ad network as the game sees it: one application id, interstitials (a plain card
// or a skippable video), one shared rewarded video, and a banner at the top of the screen.
// Each ad object reports through its event callbacks, on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MathUtil.h"

namespace engine {

// The banner's strip: the network's standard banner, centred at the top of the screen, in the
// interface's reference pixels. Screens that can show it keep their content below it.
inline constexpr Vec2 kBannerSize{640, 64};

struct MobileAdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void()> leavingApplication;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  MobileAdEvents events;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // A destroyed ad never loads or shows again and answers not loaded.
  virtual void Destroy() = 0;
};

class RewardedVideoAd {
 public:
  virtual ~RewardedVideoAd() = default;
  MobileAdEvents events;
  std::function<void()> started;
  std::function<void()> rewarded;  // watched to the end
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class BannerAd {
 public:
  virtual ~BannerAd() = default;
  MobileAdEvents events;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsVisible() const = 0;
};

class MobileAdNetwork {
 public:
  enum class InterstitialKind { Card, SkippableVideo };
  virtual ~MobileAdNetwork() = default;
  virtual void Initialize(const std::string& appId) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId,
                                                             InterstitialKind kind) = 0;
  virtual RewardedVideoAd& SharedRewardedVideo() = 0;
  // The network's standard banner size, at the top of the screen.
  virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId) = 0;
};

}  // namespace engine
