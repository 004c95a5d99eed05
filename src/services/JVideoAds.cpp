/*
 * Shows the second network's videos and delivers the rewards of both networks. Plain ads ignore
 * their result, while a rewarded video pays only when it finished. If this network is not ready,
 * ShowAds and GiveRewardsByVideo turn to the facade.
 */
#include "services/JVideoAds.h"

#include "engine/platform/AdNetworks.h"
#include "services/AdsReport.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"

namespace game {
namespace {

engine::VideoAdNetwork* Network() { return engine::AdNetworks::second(); }

// Results may arrive after the adapter is gone; they then reach nobody.
template <class F>
auto ToAdapter(F handle) {
  // Only the member pointer is captured; the adapter is looked up when the result arrives.
  return [handle](engine::AdShowResult result) {
    if (JVideoAds* v = JVideoAds::instance) (v->*handle)(result);
  };
}

}  // namespace

void JVideoAds::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void JVideoAds::Initialize() {
  gameId = JAds::videoAndroidId;
  engine::VideoAdNetwork* n = Network();
  // isInitialized stays false here, so the next request tries again.
  if (!n || !n->IsSupported()) return;
  isInitialized = true;
  n->Initialize(gameId);
}

bool JVideoAds::isReadyAds() { return Network() && Network()->IsReady(); }

bool JVideoAds::ShowPlacement(const std::string& placement) {
  if (!isInitialized) {
    // The first request only starts the network and answers false.
    Initialize();
    return false;
  }
  engine::VideoAdNetwork* n = Network();
  if (!n || !n->IsReady(placement)) return false;
  n->Show(placement, ToAdapter(&JVideoAds::HandleShowResultsJustAds));
  return true;
}

bool JVideoAds::ShowInterstialAd() { return ShowPlacement("display"); }
bool JVideoAds::ShowInterstialVideoAd() { return ShowPlacement("video"); }

void JVideoAds::ShowAds() {
  if (!isInitialized) {
    Initialize();
    return;
  }
  if (isReadyAds())
    Network()->Show(zoneId, ToAdapter(&JVideoAds::HandleShowResultsJustAds));
  else if (JAllCalls* f = JAllCalls::instance)
    f->ShowDirectAds();
}

void JVideoAds::GiveRewardsByVideo() {
  // Unlike ShowAds, this goes on after initializing, so the same request can still reach the
  // fallback.
  if (!isInitialized) Initialize();
  if (isReadyAds())
    Network()->Show(zoneId, ToAdapter(&JVideoAds::HandleShowResults));
  else if (JAllCalls* f = JAllCalls::instance)
    f->ShowRewardedAdGoolge();
}

void JVideoAds::HandleShowResults(engine::AdShowResult result) {
  if (result == engine::AdShowResult::Finished)
    GiveSomeReward();
  else
    JAllCalls::OnVideoClosedEarlyToScreens();  // nothing paid: the screens let go of it
}

// JGoogleAds calls this too. Nothing here guards against repeats, so callers must call it once per
// video.
void JVideoAds::GiveSomeReward() {
  AdsReport::RewardedFinished();
  JAllCalls::OnCallBackVideoToScreens();
}

}  // namespace game
