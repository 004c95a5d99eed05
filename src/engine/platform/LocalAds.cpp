/*
 * Keeps the state of the local ads in file-level variables without locks, so the calls belong on
 * one thread. Tick drives it: first it answers the loads that are due, then it ages the ad on
 * screen and lets the chosen viewer end it. Present saves the time scale and sets it to 0; End or
 * Reset gives it back.
 */
#include "engine/platform/LocalAds.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/LocalAdStage.h"

namespace engine {
namespace {

struct PendingLoad {
  std::weak_ptr<void> owner;
  std::function<void(bool)> done;
  float remaining;
};

std::vector<PendingLoad> loads;
LocalAds::OnScreen current;
std::function<void(bool)> currentEnded;
float savedTimeScale = 1;
bool banner = false;
uint32_t fillState = 0;
uint32_t fillSeed = 0;

float LengthOf(LocalAdKind kind) {
  switch (kind) {
    case LocalAdKind::Card:
      return 0;
    case LocalAdKind::SkippableVideo:
      return LocalAds::settings.videoSeconds;
    case LocalAdKind::Rewarded:
      return LocalAds::settings.rewardedSeconds;
  }
  return 0;
}

// The state is cleared and the callback moved out before it runs, so it may present the next ad,
// which then saves the restored time scale and not 0.
void End(bool watchedToEnd) {
  if (!current.active) return;
  current = {};
  Time::timeScale = savedTimeScale;
  auto ended = std::move(currentEnded);
  currentEnded = nullptr;
  if (ended) ended(watchedToEnd);
}

// Due loads leave the list before any is answered, because an answer may call Load and grow the
// list.
void TickLoads(float dt) {
  std::vector<PendingLoad> due;
  for (auto it = loads.begin(); it != loads.end();) {
    it->remaining -= dt;
    if (it->remaining <= 0) {
      due.push_back(std::move(*it));
      it = loads.erase(it);
    } else {
      ++it;
    }
  }
  for (PendingLoad& l : due) {
    // Asked just before each answer, as an earlier answer may have destroyed this owner.
    if (l.owner.expired()) continue;
    // NoFill is tested first and uses up no draw. A rate of 1 fills every draw, a rate of 0 none.
    const bool filled = LocalAds::settings.viewer != AdViewer::NoFill &&
                        LocalAds::NextFillDraw() < LocalAds::settings.fillRate;
    l.done(filled);
  }
}

// What the viewer does with the ad on screen this frame.
void TickViewer() {
  if (!current.active) return;
  const AdViewer viewer = LocalAds::settings.viewer;
  if (viewer == AdViewer::Skip || viewer == AdViewer::NoFill) {
    End(false);
  } else if (current.length > 0 && current.elapsed >= current.length) {
    // A card shown to a Player matches none of these branches and stays until Close.
    End(true);
  } else if (current.length == 0 && viewer == AdViewer::Watch &&
             current.elapsed >= LocalAds::settings.cardSeconds) {
    End(true);
  }
}

}  // namespace

double LocalAds::NextFillDraw() {
  // Xorshift never leaves 0, so 0 can mark "not started", and a seed of 0 starts from 1. A changed
  // seed or a Reset starts the sequence again.
  if (fillSeed != settings.seed || fillState == 0) {
    fillSeed = settings.seed;
    fillState = settings.seed ? settings.seed : 1;
  }
  // xorshift32: its own sequence, so ads never shift the game's random numbers.
  fillState ^= fillState << 13;
  fillState ^= fillState >> 17;
  fillState ^= fillState << 5;
  // The top 24 bits give a value below 1. Seed 1 first gives the state 270369, shifted to 1056, a
  // draw of about 0.00006.
  return (fillState >> 8) / static_cast<double>(1u << 24);
}

void LocalAds::Load(std::weak_ptr<void> owner, std::function<void(bool)> done) {
  LocalAdStage::Ensure();
  loads.push_back({std::move(owner), std::move(done), settings.loadSeconds});
}

bool LocalAds::Present(LocalAdKind kind, const std::string& network,
                       std::function<void(bool)> ended) {
  if (current.active) return false;
  LocalAdStage::Ensure();
  current = {true, kind, network, 0, LengthOf(kind)};
  currentEnded = std::move(ended);
  savedTimeScale = Time::timeScale;
  Time::timeScale = 0;
  return true;
}

void LocalAds::SetBanner(bool visible) {
  if (visible) LocalAdStage::Ensure();
  banner = visible;
}

const LocalAds::OnScreen& LocalAds::onScreen() { return current; }
bool LocalAds::bannerVisible() { return banner; }
int LocalAds::pendingLoads() { return static_cast<int>(loads.size()); }

void LocalAds::Close() { End(false); }

void LocalAds::Tick(float dt) {
  TickLoads(dt);
  if (current.active) {
    current.elapsed += dt;
    TickViewer();
  }
}

void LocalAds::Reset() {
  loads.clear();
  // Without an ad on screen the saved scale may be out of date, so it is left alone. The dropped
  // callbacks are not called.
  if (current.active) Time::timeScale = savedTimeScale;
  current = {};
  currentEnded = nullptr;
  banner = false;
  fillState = 0;
}

}  // namespace engine
