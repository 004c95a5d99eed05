// The house-ad screens without a mouse: each full screen, once open, has its buttons reached
// by the keys and the controller's pad and nothing behind it, and Escape or B closes it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/houseads/HouseAdScreens.h"
#include "content/promo/PromoArt.h"
#include "content/ui/UiKit.h"
#include "crosspromo/AdsDataHelper.h"
#include "crosspromo/BigAd2017.h"
#include "crosspromo/HouseAdRig.h"
#include "crosspromo/JMoreGameList.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "frontend/FocusKeys.h"
#include "services/JAdsHandler.h"

namespace {

using engine::Button;
using engine::GameObject;
using game::promo::PromoPicture;

// The screens are built without JAdController, so nothing is fetched: the constructor hands over
// the configuration text and the pictures itself.
class HouseAdNavigation : public ::testing::Test, public fe::FocusKeys {
 protected:
  HouseAdNavigation() : FocusKeys(host) {
    // Log, Screen and Input keep static state that outlives a test, so it is reset before the host
    // builds anything.
    engine::Log::SetQuiet(true);
    engine::Screen::Reset();
    engine::Input::Reset();
    host.Build([this] {
      GameObject* nav = GameObject::Create("FocusNavigation");
      nav->AddComponent<engine::FocusNavigator>();
      GameObject* display = GameObject::Create("Ads");
      display->AddComponent<game::AdsDataHelper>();
      handler = display->AddComponent<game::JAdsHandler>();
      game::BuildHouseAdScreens(display);
    });
    // AdsDataHelper::instance exists only after Build has added the component. The line offers six
    // games, one for each tile of the more-games screen.
    game::AdsDataHelper::instance->Initialize(
        houseadtest::ConfigLine("g1", "g0", "g4", {"g0", "g1", "g2", "g3", "g4", "g5"}));
    FillPictures();
    host.Step();
  }
  // The static screens table refers to objects of this host. The destructor body runs before the
  // host member is destroyed, so the table is emptied while those objects still exist.
  ~HouseAdNavigation() override { game::JAdsHandler::screens = {}; }

  // The pictures the server would have sent: the shipped art of the maker's games.
  static void FillPictures() {
    const auto& games = game::promo::PromoGames();
    auto paint = [&](size_t i, PromoPicture kind) {
      // The index wraps round, so a tile still gets a picture when there are fewer promo games
      // than tiles.
      return game::promo::PaintPromoPicture(games[i % games.size()], kind);
    };
    auto& list = *game::JMoreGameList::instance;
    list.featureSprite->SetSprite(paint(0, PromoPicture::Feature));
    list.exitSprite->SetSprite(paint(1, PromoPicture::ExitPic));
    for (size_t i = 0; i < list.moreGameIcons.size(); ++i) {
      list.moreGameSprite.push_back(paint(i, PromoPicture::Icon));
      list.moreGameIcons[i]->SetSprite(list.moreGameSprite.back());
      list.moreGameIcons[i]->gameObject()->SetActive(true);
    }
    // Called after the loop, so that the listener finds every tile with its picture set and its
    // object active.
    if (list.onIconsFilled) list.onIconsFilled();
    // These flags stand in for finished downloads. Without isMoreGameReady, ShowMoreGame opens the
    // maker's store page instead of the screen.
    list.isExitPicReady = list.isMoreGameReady = true;
    auto& big = *game::BigAd2017::instance;
    big.bigAdPic->SetSprite(paint(4, PromoPicture::BigAd));
    big.canShow = true;
  }

  // The buttons a player should be able to reach: hidden ones and those that cannot be pressed are
  // left out. A set is used because the order of the walk does not matter.
  static std::set<Button*> ButtonsOf(GameObject* screen) {
    std::set<Button*> out;
    for (Button* b : screen->GetComponentsInChildren<Button>())
      if (b->gameObject()->activeInHierarchy() && b->interactable()) out.insert(b);
    return out;
  }

  // A frame is a fiftieth of a second, so the half-second waits below are about 25 frames each.
  engine::Host host{1.0f / 50.0f};
  game::JAdsHandler* handler = nullptr;
};

TEST_F(HouseAdNavigation, EachFullScreenIsWalkedAndClosedByKeys) {
  // The closing key varies from row to row, so both Escape and the controller's B are covered in
  // one pass.
  const struct {
    void (game::JAdsHandler::*show)();
    const char* name;
    const char* back;
  } screens[] = {{&game::JAdsHandler::ShowCBigAds, "BigAd", "Escape"},
                 {&game::JAdsHandler::ShowMoreGame, "MoreGames", "Pad B"},
                 {&game::JAdsHandler::ShowFreeCredit, "FreeCredit", "Escape"}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.name);
    handler->HideAll();
    (handler->*s.show)();
    host.StepSeconds(0.5f);
    GameObject* screen = host.engine().Find(std::string("Ads/AdsCanvas/") + s.name);
    ASSERT_TRUE(screen && screen->activeInHierarchy());
    Tap("Tab");
    ASSERT_NE(Focused(), nullptr);
    const std::set<Button*> all = Reachable();
    // Equality checks both ways: a button missing from `all` cannot be reached by keys, and an
    // extra one belongs to something behind the screen.
    EXPECT_EQ(all, ButtonsOf(screen)) << Names(all);
    // The arrow keys alone, and then the pad alone, must visit the full set, so no button depends
    // on Tab or on mixing the two.
    EXPECT_EQ(WalkAll({"Up", "Down", "Left", "Right"}), all);
    EXPECT_EQ(WalkAll({"Pad DPUp", "Pad DPDown", "Pad DPLeft", "Pad DPRight"}), all);
    Tap(s.back);
    host.StepSeconds(0.5f);
    EXPECT_FALSE(screen->activeInHierarchy()) << s.back << " leaves it open";
  }
}

}  // namespace
