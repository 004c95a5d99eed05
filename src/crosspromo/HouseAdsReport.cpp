/*
 * Copies the current readiness of the house-ad screens into the run report, counting a screen
 * without an instance as not ready. It keeps no state, so code that changes one of these flags
 * must call it again afterwards.
 */
#include "crosspromo/HouseAdsReport.h"

#include "crosspromo/BigAd2017.h"
#include "crosspromo/JMoreGameList.h"
#include "crosspromo/SmallAd2017.h"
#include "engine/host/RunReport.h"

namespace game {

void ReportHouseAds() {
  const JMoreGameList* list = JMoreGameList::instance;
  engine::RunReport::Set("houseAds", {{"featureReady", list && list->isFeaturePicReady},
                                      {"exitReady", list && list->isExitPicReady},
                                      {"moreGameReady", list && list->isMoreGameReady},
                                      {"bigAd", BigAd2017::instance && BigAd2017::instance->canShow},
                                      {"smallAd", SmallAd2017::instance && SmallAd2017::instance->canShow}});
}

}  // namespace game
