/*
 * Implements interstitials, a rewarded video and banners on top of LocalAds, which does the
 * waiting, decides the fills and holds what is on screen. Each ad owns a LoadState telling whether
 * it is loading or ready; the callbacks given to LocalAds hold it weakly, so they can tell when
 * the ad is gone. A filled load is good for one full-screen Show, after which the game must load
 * again.
 */
#include "engine/platform/LocalMobileAdNetwork.h"

#include "engine/platform/AdNetworks.h"
#include "engine/platform/LocalAds.h"

namespace engine {
namespace {

// Load state shared with pending loads; they skip an ad that no longer exists.
struct LoadState {
  bool loading = false;
  bool loaded = false;
};

void Call(const std::function<void()>& f) {
  if (f) f();
}

// `events` is a plain pointer into the ad. It is used only after the lock succeeds, and since the
// ad holds the lasting reference to its state, the ad still exists then. Handlers set after Load
// are called too, as they are read at the answer.
void StartLoad(const std::shared_ptr<LoadState>& state, MobileAdEvents* events) {
  state->loading = true;
  std::weak_ptr<LoadState> weak = state;
  LocalAds::Load(state, [weak, events](bool filled) {
    auto s = weak.lock();
    if (!s) return;
    // Both flags are set before the event, so a handler may call Show or Load at once.
    s->loading = false;
    s->loaded = filled;
    if (filled)
      Call(events->loaded);
    else if (events->failedToLoad)
      events->failedToLoad("No fill");
  });
}

class LocalInterstitial : public InterstitialAd {
 public:
  explicit LocalInterstitial(MobileAdNetwork::InterstitialKind kind) : kind_(kind) {}
  void Load() override {
    if (!destroyed_ && !state_->loading) StartLoad(state_, &events);
  }
  // A load still running at Destroy can set `loaded` afterwards, so destroyed_ has to be asked as
  // well.
  bool IsLoaded() const override { return !destroyed_ && state_->loaded; }
  void Show() override {
    if (!IsLoaded()) return;
    const bool video = kind_ == MobileAdNetwork::InterstitialKind::SkippableVideo;
    std::weak_ptr<LoadState> weak = state_;
    // Present only stores the callback, so `closed` cannot arrive before `opened`. The ad may be
    // deleted while it is on screen; the weak state then keeps the callback from touching it.
    const bool shown = LocalAds::Present(video ? LocalAdKind::SkippableVideo : LocalAdKind::Card,
                                         "first", [this, weak](bool) {
                                           if (weak.lock()) Call(events.closed);
                                         });
    // Another ad covers the screen: the load is not used up, and Show can be tried again later.
    if (!shown) return;
    state_->loaded = false;  // one show per load
    AdNetworks::NoteShown("first", video ? "video" : "interstitial");
    Call(events.opened);
  }
  void Destroy() override {
    destroyed_ = true;
    state_->loaded = false;
  }

 private:
  MobileAdNetwork::InterstitialKind kind_;
  std::shared_ptr<LoadState> state_ = std::make_shared<LoadState>();
  bool destroyed_ = false;
};

class LocalRewardedVideo : public RewardedVideoAd {
 public:
  void Load(const std::string&) override {
    // A call while the video is loading or ready is ignored, so users of the shared video do not
    // disturb each other's load.
    if (!state_->loading && !state_->loaded) StartLoad(state_, &events);
  }
  bool IsLoaded() const override { return state_->loaded; }
  void Show() override {
    if (!IsLoaded()) return;
    std::weak_ptr<LoadState> weak = state_;
    const bool shown = LocalAds::Present(LocalAdKind::Rewarded, "first", [this, weak](bool end) {
      if (!weak.lock()) return;
      // The reward comes before `closed`, so a handler of `closed` can already know whether it was
      // earned. Closing early gives `closed` alone.
      if (end) Call(rewarded);
      Call(events.closed);
    });
    if (!shown) return;
    state_->loaded = false;
    AdNetworks::NoteShown("first", "rewarded");
    Call(events.opened);
    Call(started);
  }

 private:
  std::shared_ptr<LoadState> state_ = std::make_shared<LoadState>();
};

class LocalBanner : public BannerAd {
 public:
  ~LocalBanner() override {
    // The banner flag in LocalAds is shared, so a banner that is not showing leaves it alone when
    // it is destroyed.
    if (visible_) LocalAds::SetBanner(false);
  }
  void Load() override {
    if (state_->loading) return;
    state_->loading = true;
    std::weak_ptr<LoadState> weak = state_;
    LocalAds::Load(state_, [this, weak](bool filled) {
      auto s = weak.lock();
      if (!s) return;
      s->loading = false;
      s->loaded = filled;
      if (!filled) {
        if (events.failedToLoad) events.failedToLoad("No fill");
        return;
      }
      Call(events.loaded);
      // wanted_ is read after the event, so a Hide made during the load or in the handler keeps
      // the banner from appearing.
      if (wanted_) Reveal();
    });
  }
  void Show() override {
    wanted_ = true;
    if (state_->loaded) Reveal();
  }
  void Hide() override {
    wanted_ = false;
    visible_ = false;
    LocalAds::SetBanner(false);
  }
  bool IsVisible() const override { return visible_; }

 private:
  void Reveal() {
    // Repeated Show calls count as one showing; after a Hide, the next one is noted again.
    if (visible_) return;
    visible_ = true;
    LocalAds::SetBanner(true);
    AdNetworks::NoteShown("first", "banner");
  }
  std::shared_ptr<LoadState> state_ = std::make_shared<LoadState>();
  bool wanted_ = true;  // a banner shows as soon as it has loaded
  bool visible_ = false;
};

}  // namespace

// The rewarded video is made with the network and lives as long as it does, and so do the
// references SharedRewardedVideo hands out.
LocalMobileAdNetwork::LocalMobileAdNetwork() : rewarded_(std::make_unique<LocalRewardedVideo>()) {}
LocalMobileAdNetwork::~LocalMobileAdNetwork() = default;

void LocalMobileAdNetwork::Initialize(const std::string&) { initialized_ = true; }

std::unique_ptr<InterstitialAd> LocalMobileAdNetwork::CreateInterstitial(const std::string&,
                                                                         InterstitialKind kind) {
  return std::make_unique<LocalInterstitial>(kind);
}

RewardedVideoAd& LocalMobileAdNetwork::SharedRewardedVideo() { return *rewarded_; }

std::unique_ptr<BannerAd> LocalMobileAdNetwork::CreateBanner(const std::string&) {
  return std::make_unique<LocalBanner>();
}

}  // namespace engine
