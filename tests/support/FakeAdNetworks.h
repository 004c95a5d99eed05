#pragma once
// Ad networks for tests: loads answer when the test says, shows are recorded and end when the
// test says. Installed in place of the desktop's own networks.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AdNetworks.h"
#include "engine/platform/MobileAdNetwork.h"
#include "engine/platform/VideoAdNetwork.h"

namespace testsupport {

struct FakeLog {
  std::vector<std::string> events;  // "load interstitial", "show rewarded" ...
  int Count(const std::string& e) const {
    int n = 0;
    for (const auto& x : events) n += x == e;
    return n;
  }
};

class FakeInterstitial;
// The interstitials alive now, newest last. Shared with each ad, which leaves it when the game
// destroys it (the game replaces its interstitial after each show), so the network never
// reaches an ad that is gone, whichever of the two ends first.
using LiveInterstitials = std::shared_ptr<std::vector<FakeInterstitial*>>;

class FakeInterstitial : public engine::InterstitialAd {
 public:
  FakeInterstitial(FakeLog& log, std::string kind, bool& fill, LiveInterstitials live)
      : log_(log), kind_(std::move(kind)), fill_(fill), live_(std::move(live)) {
    live_->push_back(this);
  }
  ~FakeInterstitial() override { std::erase(*live_, this); }
  FakeInterstitial(const FakeInterstitial&) = delete;
  FakeInterstitial& operator=(const FakeInterstitial&) = delete;
  void Load() override {
    log_.events.push_back("load " + kind_);
    loading = true;
  }
  bool IsLoaded() const override { return loaded && !destroyed; }
  void Show() override {
    log_.events.push_back("show " + kind_);
    loaded = false;
    showing = true;
    if (events.opened) events.opened();
  }
  void Destroy() override { destroyed = true; }
  // The network answers the load.
  void FinishLoad() {
    loading = false;
    loaded = fill_;
    if (fill_ && events.loaded) events.loaded();
    if (!fill_ && events.failedToLoad) events.failedToLoad("No fill");
  }
  void Close() {
    showing = false;
    if (events.closed) events.closed();
  }
  bool loading = false, loaded = false, destroyed = false, showing = false;
  const std::string& kind() const { return kind_; }

 private:
  FakeLog& log_;
  std::string kind_;
  bool& fill_;
  LiveInterstitials live_;
};

class FakeRewarded : public engine::RewardedVideoAd {
 public:
  explicit FakeRewarded(FakeLog& log, bool& fill) : log_(log), fill_(fill) {}
  void Load(const std::string&) override {
    log_.events.push_back("load rewarded");
    loading = true;
  }
  bool IsLoaded() const override { return loaded; }
  void Show() override {
    log_.events.push_back("show rewarded");
    loaded = false;
    showing = true;
  }
  void FinishLoad() {
    loading = false;
    loaded = fill_;
    if (fill_ && events.loaded) events.loaded();
    if (!fill_ && events.failedToLoad) events.failedToLoad("No fill");
  }
  // The viewer closes the video, watched to the end or not.
  void End(bool watched) {
    showing = false;
    if (watched && rewarded) rewarded();
    if (events.closed) events.closed();
  }
  bool loading = false, loaded = false, showing = false;

 private:
  FakeLog& log_;
  bool& fill_;
};

class FakeMobileNetwork : public engine::MobileAdNetwork {
 public:
  FakeLog log;
  bool fill = true;
  LiveInterstitials interstitials = std::make_shared<std::vector<FakeInterstitial*>>();
  FakeRewarded rewardedVideo{log, fill};

  void Initialize(const std::string&) override { log.events.push_back("initialize"); }
  std::unique_ptr<engine::InterstitialAd> CreateInterstitial(const std::string&,
                                                             InterstitialKind kind) override {
    return std::make_unique<FakeInterstitial>(
        log, kind == InterstitialKind::Card ? "interstitial" : "skipvideo", fill, interstitials);
  }
  engine::RewardedVideoAd& SharedRewardedVideo() override { return rewardedVideo; }
  struct FakeBanner : engine::BannerAd {
    FakeLog& log;
    bool visible = false;
    explicit FakeBanner(FakeLog& l) : log(l) {}
    void Load() override { log.events.push_back("load banner"); }
    void Show() override {
      visible = true;
      log.events.push_back("show banner");
    }
    void Hide() override {
      visible = false;
      log.events.push_back("hide banner");
    }
    bool IsVisible() const override { return visible; }
  };
  std::unique_ptr<engine::BannerAd> CreateBanner(const std::string&) override {
    log.events.push_back("create banner");
    return std::make_unique<FakeBanner>(log);
  }
  // Answers every load under way.
  void FinishLoads() {
    const std::vector<FakeInterstitial*> live = *interstitials;  // an answer may replace an ad
    for (FakeInterstitial* i : live)
      if (std::find(interstitials->begin(), interstitials->end(), i) != interstitials->end() &&
          i->loading)
        i->FinishLoad();
    if (rewardedVideo.loading) rewardedVideo.FinishLoad();
  }
  // The newest live interstitial of a kind ("interstitial" or "skipvideo"), or null.
  FakeInterstitial* Newest(const std::string& kind) {
    for (auto it = interstitials->rbegin(); it != interstitials->rend(); ++it)
      if ((*it)->kind() == kind) return *it;
    return nullptr;
  }
};

class FakeVideoNetwork : public engine::VideoAdNetwork {
 public:
  FakeLog log;
  bool supported = true;
  bool initialized = false;
  std::vector<std::string> ready;                     // placements ready to show
  std::function<void(engine::AdShowResult)> pending;  // the result of the show on screen

  bool IsSupported() const override { return supported; }
  void Initialize(const std::string&) override {
    initialized = true;
    log.events.push_back("initialize");
  }
  bool IsInitialized() const override { return initialized; }
  bool IsReady(const std::string& placement) const override {
    const std::string p = placement.empty() ? "rewardedVideo" : placement;
    for (const auto& r : ready)
      if (r == p) return true;
    return false;
  }
  void Show(const std::string& placement, std::function<void(engine::AdShowResult)> done) override {
    log.events.push_back("show " + placement);
    pending = std::move(done);
  }
  void Finish(engine::AdShowResult result) {
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done(result);
  }
};

}  // namespace testsupport
