// The main screens drawn by the real renderer at three window shapes (16:9, 4:3 and a
// 21:9 wide screen): what a player must see on each (the screen's key buttons drawn and on
// top, dialogs over what opened before them) and what must not show (panels waiting off
// the stage, such as the other level pages or the results box). The pictures stay in the
// test's temporary folder for a look. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "content/ui/UiKit.h"
#include "driving/PathCamera.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/Menu.h"
#include "level/GameManager.h"
#include "popups/PopUpManager.h"
#include "progress/GameData.h"
#include "support/ShapedWindowTest.h"

using namespace engine;

namespace {

using testsupport::WindowShape;

class Screens : public testsupport::ShapedWindowTest {
 protected:
  // Something of the element is drawn: it is active, no group above it is left out, and its
  // rectangle reaches into the window.
  static bool Drawn(GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    for (GameObject* up = o; up; up = up->parent())
      if (auto* g = up->GetComponent<CanvasGroup>(); g && g->enabled() && !g->shown()) return false;
    const Rect r = o->GetComponent<RectTransform>()->WorldRect();
    const Vec2 size = Canvas::size();
    return r.width > 0 && r.height > 0 && r.xMax() > 0 && r.x < size.x && r.yMax() > 0 &&
           r.y < size.y;
  }
  // The pointer at the element's centre reaches the element (nothing lies over it).
  bool OnTop(GameObject* o) {
    if (!Drawn(o)) return false;
    GameObject* top = host_->engine().Get<EventSystem>().RaycastTopmost(Host::ScreenCentreOf(o));
    for (GameObject* up = top; up; up = up->parent())
      if (up == o) return true;
    return false;
  }
  // The picture shows the element's own colour just inside its left edge, halfway up (clear
  // of any caption or icon, and of the rounded corners).
  static bool ShowsItsColour(const PngImage& p, GameObject* o) {
    const Rect r = o->GetComponent<RectTransform>()->WorldRect();
    const Vec2 at = Canvas::CanvasToScreen({r.x + 5, r.y + r.height * 0.5f});
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    const Color want = o->GetComponent<Image>()->color();
    const float d = std::abs(p.At(x, y, 0) / 255.0f - want.r) +
                    std::abs(p.At(x, y, 1) / 255.0f - want.g) +
                    std::abs(p.At(x, y, 2) / 255.0f - want.b);
    return d < 0.12f;
  }
  void ExpectShown(const PngImage& p, const std::string& path) {
    GameObject* o = Find(path);
    EXPECT_TRUE(OnTop(o)) << path << " is not on top";
    if (o && o->GetComponent<Image>()) {
      EXPECT_TRUE(ShowsItsColour(p, o)) << path;
    }
  }
  void ExpectHidden(const std::string& path) { EXPECT_FALSE(Drawn(Find(path))) << path; }
  // A window wide enough for two pages shows the next one beside `shown`.
  void ExpectOtherLevelPagesHidden(int shown) {
    const bool twoUp = shown > 0 && Canvas::size().x >= 1600;
    for (int page = 1; page <= 4; ++page) {
      const std::string path = "MenuCanvas/LevelPage" + std::to_string(page);
      if (twoUp && page == shown + 1)
        EXPECT_TRUE(Drawn(Find(path))) << path;
      else if (page != shown)
        ExpectHidden(path);
    }
  }
};

TEST_P(Screens, MenuLevelSelectionGarageAndTheExitPage) {
  ASSERT_TRUE(host_->LoadScene("Menu"));
  host_->StepSeconds(4.3f);
  game::Menu& m = *game::Menu::instance;
  const PngImage menu = Shoot("menu");
  ExpectShown(menu, "MenuCanvas/Title/PlayButton");
  ExpectShown(menu, "MenuCanvas/BottomPanel/Exit");
  EXPECT_TRUE(Drawn(m.coinsTxt->gameObject()));
  EXPECT_TRUE(Drawn(m.starsTxt->gameObject()));
  ExpectOtherLevelPagesHidden(0);
  for (const char* away :
       {"MenuCanvas/GarageStore", "MenuCanvas/GarageTabs", "MenuCanvas/GarageBack",
        "MenuCanvas/ModeSelection", "MenuCanvas/Settings", "MenuCanvas/LevelStrip",
        "MenuCanvas/NextLevelPage", "MenuCanvas/BackLevelPage", "MenuCanvas/NextVehicle"})
    ExpectHidden(away);

  m.OnPlayAtMenu();
  host_->StepSeconds(0.7f);
  m.OnLevelSelPlay(1);
  host_->StepSeconds(1.8f);
  const PngImage levels = Shoot("levels");
  EXPECT_TRUE(OnTop(Find("MenuCanvas/LevelPage1/Level1")));
  ExpectShown(levels, "MenuCanvas/NextLevelPage/Button");
  ExpectOtherLevelPagesHidden(1);
  EXPECT_FALSE(Drawn(m.playBottonMenu));
  for (const char* away :
       {"MenuCanvas/Title", "MenuCanvas/ModeSelection", "MenuCanvas/BottomPanel"})
    ExpectHidden(away);

  m.OnLevelClick(1);
  host_->StepSeconds(4.8f);
  const PngImage garage = Shoot("garage");
  ExpectShown(garage, "MenuCanvas/GarageStore/Play");
  ExpectShown(garage, "MenuCanvas/NextVehicle/Button");
  EXPECT_TRUE(Drawn(m.vehicleNameTxt->gameObject()));
  EXPECT_EQ(m.vehicleNameTxt->text(), "City Hatch");
  ExpectOtherLevelPagesHidden(0);

  // A vehicle not yet owned offers its price and its videos instead of a drive.
  m.OnNextVehicle();
  host_->StepSeconds(0.3f);
  const PngImage locked = Shoot("garage_locked");
  ExpectShown(locked, "MenuCanvas/GarageStore/GarageTab/Buy");
  ExpectShown(locked, "MenuCanvas/GarageStore/GarageTab/WatchToUnlock");
  EXPECT_TRUE(Drawn(m.priceText->gameObject()));
  EXPECT_EQ(m.priceText->text(), "1,000");
  EXPECT_FALSE(Drawn(m.parkNowBtn));
  m.OnPreVehicle();
  host_->StepSeconds(0.3f);

  // The exit page opened while the level loads lies over the loading screen.
  m.OnParkNow();
  host_->Step();
  m.ShowExitPage();
  host_->Step();
  const PngImage exit = Shoot("exit_over_loading");
  EXPECT_TRUE(m.loadPanel->activeInHierarchy());
  ExpectShown(exit, "OverlayCanvas/ExitPage/Box/Stay");
  ExpectShown(exit, "OverlayCanvas/ExitPage/Box/Quit");
}

TEST_P(Screens, TheLevelItsPauseAndItsResults) {
  ASSERT_TRUE(host_->LoadScene("InGame"));
  host_->Step();
  game::GameManager* gm = game::GameManager::instance;
  ASSERT_NE(gm, nullptr);
  if (auto* flight = FindObjectOfType<game::PathCamera>()) flight->StartGame();
  host_->StepSeconds(1);
  Shoot("playing");
  EXPECT_FALSE(Drawn(gm->middleContent));  // the results box waits off the stage
  ExpectHidden("InGameResults/LuckyPanel");

  gm->OnPauseBtn();
  host_->Step();
  const PngImage paused = Shoot("paused");
  ExpectShown(paused, "InGamePages/PausePanel/Box/Resume");
  ExpectShown(paused, "InGamePages/PausePanel/Box");  // opaque: the level does not show
  gm->OnHidePause();
  host_->Step();

  // Time's up with too few coins to go on: the offer, then the pop-up saying why over it.
  game::GameData::SetCoins(0);
  gm->levelTime = 1;
  host_->StepSeconds(1.5f);
  const PngImage timesUp = Shoot("times_up");
  ExpectShown(timesUp, "InGamePages/SaveMePanel/Box/UseCoins");
  gm->OnUseCoinsToContinue();
  host_->StepSeconds(3.5f);  // the short toast saying the same has gone; the pop-up stays
  const PngImage noCoins = Shoot("not_enough_coins");
  ExpectShown(noCoins, "PopUpCanvas/PopUp/Box/OkGroup/Ok");
  EXPECT_FALSE(OnTop(Find("InGamePages/SaveMePanel/Box/UseCoins")));
  game::PopUpManager::instance->OnClosePopUP();
  game::GameData::SetCoins(200);
  gm->OnUseCoinsToContinue();
  host_->StepSeconds(0.6f);

  game::GameData::starCollected() = 2;
  gm->OnLevelCompleted();
  host_->StepSeconds(9);
  const PngImage results = Shoot("results");
  EXPECT_TRUE(Drawn(gm->middleContent));
  EXPECT_TRUE(ShowsItsColour(results, gm->middleContent));
  ExpectHidden("InGameResults/LuckyPanel");
}

INSTANTIATE_TEST_SUITE_P(Windows, Screens,
                         ::testing::Values(WindowShape{1280, 720}, WindowShape{800, 600},
                                           WindowShape{2560, 1080}),
                         testsupport::ShapeName);

}  // namespace
