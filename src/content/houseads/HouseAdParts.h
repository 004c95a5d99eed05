#pragma once
// The builders of each house-ad screen, used by BuildHouseAdScreens.
#include <vector>

#include "content/houseads/HouseAdUi.h"

namespace game {
class BigAd2017;
class JMoreGameList;
class SmallAd2017;
}  // namespace game

namespace game::houseads {

// Each returns the screen's object (hidden).
GameObject* BuildSmallAd(GameObject* canvas, SmallAd2017& small);
GameObject* BuildBigAd(GameObject* canvas, BigAd2017& big);
// `info` receives the info panel's objects.
GameObject* BuildExitPage(GameObject* canvas, JMoreGameList& list, std::vector<GameObject*>& info);
GameObject* BuildExitPage2(GameObject* canvas, JMoreGameList& list);
GameObject* BuildMoreGames(GameObject* canvas, JMoreGameList& list);
// `content` receives the page's empty content area.
GameObject* BuildFreeCredit(GameObject* canvas, GameObject** content);

}  // namespace game::houseads
