/*
 * Keeps named ad placements loaded through LocalAds and shows them on request. Initialize starts a
 * load for each placement, the load's callback marks it ready, and Show presents a ready one and
 * asks for its next load when the ad ends. The loading and ready flags tie these steps together,
 * so nothing is ready before Initialize.
 */
#include "engine/platform/LocalVideoAdNetwork.h"

#include "engine/platform/AdNetworks.h"
#include "engine/platform/LocalAds.h"

namespace engine {

struct LocalVideoAdNetwork::Placement {
  bool loading = false;
  bool ready = false;
};

namespace {

constexpr const char* kDefaultPlacement = "rewardedVideo";

LocalAdKind KindOf(const std::string& placement) {
  if (placement == "display") return LocalAdKind::Card;
  if (placement == "video") return LocalAdKind::SkippableVideo;
  return LocalAdKind::Rewarded;
}

const char* ReportKind(LocalAdKind kind) {
  switch (kind) {
    case LocalAdKind::Card:
      return "interstitial";
    case LocalAdKind::SkippableVideo:
      return "video";
    case LocalAdKind::Rewarded:
      return "rewarded";
  }
  return "";
}

}  // namespace

LocalVideoAdNetwork::LocalVideoAdNetwork() {
  for (const char* name : {"display", "video", "rewardedVideo"})
    placements_[name] = std::make_shared<Placement>();
}

LocalVideoAdNetwork::~LocalVideoAdNetwork() = default;

void LocalVideoAdNetwork::Initialize(const std::string&) {
  if (initialized_) return;
  initialized_ = true;
  for (const auto& [name, p] : placements_) LoadPlacement(name);
}

// Returns early while a load is running or an ad is waiting, so at most one load per placement is
// under way. The name must be a key of placements_, as at() throws for others.
void LocalVideoAdNetwork::LoadPlacement(const std::string& name) {
  const std::shared_ptr<Placement>& p = placements_.at(name);
  if (p->loading || p->ready) return;
  p->loading = true;
  // The callback does not keep the placement alive; once it is gone, the callback returns before
  // touching `this`.
  std::weak_ptr<Placement> weak = p;
  LocalAds::Load(p, [this, weak, name](bool filled) {
    auto placement = weak.lock();
    if (!placement) return;
    placement->loading = false;
    placement->ready = filled;
    // A placement that did not fill asks again, as the network's own SDK does.
    if (!filled) LoadPlacement(name);
  });
}

bool LocalVideoAdNetwork::IsReady(const std::string& placement) const {
  auto it = placements_.find(placement.empty() ? kDefaultPlacement : placement);
  return initialized_ && it != placements_.end() && it->second->ready;
}

void LocalVideoAdNetwork::Show(const std::string& placement,
                               std::function<void(AdShowResult)> done) {
  if (!IsReady(placement)) {
    if (done) done(AdShowResult::Failed);
    return;
  }
  const LocalAdKind kind = KindOf(placement);
  std::weak_ptr<Placement> weak = placements_.at(placement);
  const bool shown = LocalAds::Present(kind, "second", [this, weak, placement, done](bool end) {
    if (!weak.lock()) return;
    LoadPlacement(placement);
    if (done) done(end ? AdShowResult::Finished : AdShowResult::Skipped);
  });
  if (!shown) {
    if (done) done(AdShowResult::Failed);
    return;
  }
  // Cleared only after Present took the ad, so a refused one stays ready. The reload in the
  // callback depends on this, because LoadPlacement skips a ready placement.
  placements_.at(placement)->ready = false;
  AdNetworks::NoteShown("second", ReportKind(kind));
}

}  // namespace engine
