#pragma once
// The run report's "houseAds" object: which house-ad screens have their pictures
// ("featureReady", "exitReady", "moreGameReady") and whether the big and small ads can show
// ("bigAd", "smallAd"). Rewritten whenever one of them changes.
namespace game {

void ReportHouseAds();

}  // namespace game
