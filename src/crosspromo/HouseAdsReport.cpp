#include "crosspromo/HouseAdsReport.h"

#include "crosspromo/AdsDataHelper.h"
#include "crosspromo/BigAd2017.h"
#include "crosspromo/JMoreGameList.h"
#include "crosspromo/SmallAd2017.h"
#include "engine/host/RunReport.h"

namespace game {

// A screen is ready only when its picture is there and the configuration offers it: the
// version switch turns the feature, exit, more-games and big screens off for the run.
void ReportHouseAds() {
  const JMoreGameList* list = JMoreGameList::instance;
  const AdsDataHelper* c = AdsDataHelper::instance;
  const bool feature = c && c->featureGame.showAds, exit = c && c->exitGame.showAds,
             big = c && c->bigAdGame.showAds,
             more = c && !c->moreGameList.empty() && c->moreGameList[0].showAds;
  engine::RunReport::Set("houseAds",
                         {{"featureReady", feature && list && list->isFeaturePicReady},
                          {"exitReady", exit && list && list->isExitPicReady},
                          {"moreGameReady", more && list && list->isMoreGameReady},
                          {"bigAd", big && BigAd2017::instance && BigAd2017::instance->canShow},
                          {"smallAd", SmallAd2017::instance && SmallAd2017::instance->canShow}});
}

}  // namespace game
