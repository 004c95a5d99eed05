/*
 * Keeps the ad entries of the run report up to date. Begin empties them and sets the networks'
 * onShown callback, which appends one record for each ad shown, labelled with the place that a
 * living Place object has left in currentPlace.
 */
#include "services/AdsReport.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/host/RunReport.h"
#include "engine/platform/AdNetworks.h"
#include "progress/GameData.h"

namespace game {
namespace {
std::string currentPlace;
int finished = 0;
}  // namespace

void AdsReport::Begin() {
  finished = 0;
  engine::RunReport::Set("adsShown", nlohmann::json::array());
  engine::RunReport::Set("rewardedFinished", 0);
  engine::AdNetworks::onShown = [](const engine::AdNetworks::Shown& shown) {
    nlohmann::json list = engine::RunReport::fields().value("adsShown", nlohmann::json::array());
    const std::string place =
        !currentPlace.empty() ? currentPlace : (shown.kind == "banner" ? "banner" : "other");
    // When it began (seconds since the start, as a player counts them) and whether the player
    // had parked a car before it.
    const double at = std::round(engine::Time::unscaledTime * 10) / 10;
    list.push_back({{"place", place},
                    {"network", shown.network},
                    {"kind", shown.kind},
                    {"at", at},
                    {"parkedBefore", GameData::GetTotalScore() > 0}});
    engine::RunReport::Set("adsShown", list);
  };
}

void AdsReport::ConfigFrom(const std::string& source) {
  engine::RunReport::Set("houseAdConfig", source);
}

void AdsReport::RewardedFinished() { engine::RunReport::Set("rewardedFinished", ++finished); }
int AdsReport::rewardedFinished() { return finished; }

// Only a Place made while currentPlace is empty owns it, and only the owner clears it. With
// "reward" made inside "menu", an ad counts for "menu", and the inner destructor leaves the name
// standing until the outer one ends.
AdsReport::Place::Place(const std::string& at) : owner_(currentPlace.empty()) {
  if (owner_) currentPlace = at;
}

AdsReport::Place::~Place() {
  if (owner_) currentPlace.clear();
}

}  // namespace game
