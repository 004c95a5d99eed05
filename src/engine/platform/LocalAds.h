#pragma once
// The desktop's own ads, shared by both local networks: loads that answer after a short time
// (filled or not, by a fill rate), one full-screen ad at a time (a card with a close button, a
// skippable video card, a rewarded video with a progress bar) and a banner strip at the top.
// Ad time runs on the engine's unscaled frame clock, so headless runs are deterministic; the
// game stands still (time scale 0) while a full-screen ad covers it, as on a phone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// What the viewer of the ads does: a player clicks; headless runs watch every ad to its end,
// close it at once, or find that no network fills.
enum class AdViewer { Player, Watch, Skip, NoFill };

enum class LocalAdKind { Card, SkippableVideo, Rewarded };

struct LocalAdSettings {
  AdViewer viewer = AdViewer::Player;
  double fillRate = 0.9;       // share of loads that fill
  float loadSeconds = 0.6f;    // how long a load takes
  float cardSeconds = 4;       // a watching viewer closes a card after this
  float videoSeconds = 5;      // a skippable video's length
  float rewardedSeconds = 15;  // a rewarded video's length
  uint32_t seed = 1;           // the fill draws
};

class LocalAds {
 public:
  static inline LocalAdSettings settings;

  // Answers `done(filled)` after loadSeconds, unless `owner` has expired by then.
  static void Load(std::weak_ptr<void> owner, std::function<void(bool filled)> done);
  // Shows a full-screen ad; `ended(watchedToEnd)` when it closes. False (nothing shown) while
  // another full-screen ad is on screen.
  static bool Present(LocalAdKind kind, const std::string& network,
                      std::function<void(bool watchedToEnd)> ended);
  static void SetBanner(bool visible);

  // The ad on screen, for the stage that draws it.
  struct OnScreen {
    bool active = false;
    LocalAdKind kind = LocalAdKind::Card;
    std::string network;
    float elapsed = 0;
    float length = 0;  // 0 for a card: it stays until closed
  };
  static const OnScreen& onScreen();
  static bool bannerVisible();
  static int pendingLoads();

  // The close (or skip) button: ends the ad on screen early.
  static void Close();
  // Advances loads and the ad on screen by `dt` real seconds (the stage calls it every frame).
  static void Tick(float dt);
  // Forgets every load and ad, restores the time scale (tests, new runs).
  static void Reset();
  // Float in [0, 1) from the fill generator.
  static double NextFillDraw();
};

}  // namespace engine
