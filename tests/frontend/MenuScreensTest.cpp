// The menu's screens: where each transition leaves the panels, which panels are then on
// screen at several window sizes, the debounce, the entry from a completed level, the exit
// page and the top counters.
#include <functional>
#include <set>

#include "MenuHarness.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "frontend/CameraFlight.h"
#include "progress/GameData.h"

using namespace fe;
using game::GameData;
using game::Menu;

namespace {

// Test cases drive one open Menu by calling its button handlers directly and then waiting out the
// slides, because the checks read final positions. The helpers are public since the case tables
// call them through a MenuScreens reference, and C++ refuses protected access through a base type
// from the generated test class.
class MenuScreens : public MenuHarness {
 public:
  // Main menu -> mode selection -> level selection of mode 1.
  void ToLevelSelection(Menu& m) {
    // The caller must already have opened a menu. Each wait lets one transition end before the
    // next handler is called, so no handler meets a half-moved screen.
    m.OnPlayAtMenu();
    Wait(0.6f);
    m.OnLevelSelPlay(1);
    Wait(1.7f);
  }
  void ToGarage(Menu& m) {
    ToLevelSelection(m);
    m.OnLevelClick(1);
    Wait(1.7f);
  }
};

TEST_F(MenuScreens, SceneFillsEveryReference) {
  Menu& m = OpenMenu();
  // The pointers are held as const void* so that objects, texts and images fit in one list. A
  // failure prints only the position, counted from 0: "reference 3" is starsTxt. Insert new
  // entries with that in mind.
  const std::vector<const void*> refs{m.camAnim,
                                      m.topPane,
                                      m.coinsTxt,
                                      m.starsTxt,
                                      m.bottomPanel,
                                      m.title,
                                      m.playBottonMenu,
                                      m.modeObj,
                                      m.SettingObj,
                                      m.backButton,
                                      m.bottomStorePanel,
                                      m.topTaps,
                                      m.onButtonLeft,
                                      m.garageObj,
                                      m.nextVehicle,
                                      m.backVehicle,
                                      m.nextLevelSel,
                                      m.backLevelSel,
                                      m.backButtonSel,
                                      m.stepDown,
                                      m.ExitPage,
                                      m.rateTxt_Exit,
                                      m.FeedBackUsTxt_Exit,
                                      m.freecredit_LS,
                                      m.youtubeSubs_LS,
                                      m.garageCam,
                                      m.priceText,
                                      m.topSpeedTxt,
                                      m.speedBar,
                                      m.brakeBar,
                                      m.handlingBar,
                                      m.vehicleBuyBtn,
                                      m.vehiclePurchasedSymbol,
                                      m.watchToUnlockCar,
                                      m.watchToUnlockCarNText,
                                      m.vehicleUnlockPanel,
                                      m.onWatchSuccessForCarPanel,
                                      m.noCoinsPanel,
                                      m.unLockPanel,
                                      m.succUnlockLevelPanelByVideo,
                                      m.succUnlockLevelPanelByShare,
                                      m.succ200CoinsPanelByVideo,
                                      m.succ200CoinsPanelByShare,
                                      m.loadPanel,
                                      m.percentageLoading,
                                      m.loadingFillImage};
  for (size_t i = 0; i < refs.size(); ++i) EXPECT_NE(refs[i], nullptr) << "reference " << i;
  // These sizes are asserted, not just expected, because the loops below index up to cars[12] and
  // Levelsets[4] and would read past the end of a shorter list.
  ASSERT_EQ(m.cars.size(), 13u);
  ASSERT_EQ(m.Levelsets.size(), 5u);
  // Slot 0 is left out of the check in both lists: vehicles and level pages are counted from 1
  // here, giving twelve cars and four pages.
  for (size_t i = 1; i < 13; ++i) EXPECT_NE(m.cars[i], nullptr);
  for (size_t i = 1; i < 5; ++i) EXPECT_NE(m.Levelsets[i], nullptr);
  // One speed is needed for each car index, 12 included; extra entries do no harm.
  EXPECT_GE(m.topSpeed.size(), 13u);
}

TEST_F(MenuScreens, OpeningFlightThenMainMenu) {
  GameData::SetTotalScore(120);  // a player who has parked before
  Menu& m = OpenMenu();
  EXPECT_EQ(m.camAnim->state(), "Menu");
  Wait(2.4f);
  EXPECT_EQ(m.currentPage, "");  // TweenM runs 2.5 s after the start
  // That makes 4.2 s since the opening, 1.7 s after TweenM began, so the panels have reached their
  // places.
  Wait(1.8f);
  EXPECT_EQ(m.currentPage, "Menu");
  EXPECT_FALSE(m.isModeSel);
  EXPECT_NEAR(X(m.title), 0, 1e-3);
  EXPECT_NEAR(Scale(m.playBottonMenu), 1, 1e-3);
  // An x of 0 is the place where the panel shows; 1024 is where the mode selection waits outside
  // the window.
  EXPECT_NEAR(X(m.modeObj), 1024, 1e-3);
  EXPECT_NEAR(Y(m.bottomPanel), 0, 1e-3);
  EXPECT_NEAR(Y(m.topPane), 0, 1e-3);
  // The ad depends on the score set above: with a score of zero the same start shows none, as the
  // new player's test checks.
  EXPECT_EQ(services.Count("ShowCBigAds"), 1);
}

TEST_F(MenuScreens, TransitionsLeaveThePanelsWhereTheyBelong) {
  // `go` plays the transition from the main menu and waits for it; `check` only reads the result.
  struct Case {
    const char* name;
    std::function<void(MenuScreens&, Menu&)> go;
    std::function<void(Menu&)> check;
  };
  const std::vector<Case> cases{
      {"mode selection",
       [](MenuScreens& t, Menu& m) {
         m.OnPlayAtMenu();
         t.Wait(0.7f);
       },
       [](Menu& m) {
         EXPECT_TRUE(m.isModeSel);
         // The mode selection keeps the page name "Menu", so isModeSel is the only one of the two
         // values that tells it from the main menu.
         EXPECT_EQ(m.currentPage, "Menu");
         EXPECT_NEAR(X(m.title), 1024, 1e-3);
         EXPECT_NEAR(X(m.modeObj), 0, 1e-3);
         EXPECT_NEAR(Scale(m.playBottonMenu), 0, 1e-3);
       }},
      {"settings",
       [](MenuScreens& t, Menu& m) {
         m.OnSetting();
         t.Wait(1.2f);
       },
       [](Menu& m) {
         EXPECT_EQ(m.currentPage, "Setting");
         EXPECT_NEAR(X(m.SettingObj), 0, 1e-3);
         // The title's place off the screen depends on the transition: 739 for the settings and
         // the garage, 780 for the level selection and 1024 for the mode selection.
         EXPECT_NEAR(X(m.title), 739, 1e-3);
       }},
      {"settings closed",
       [](MenuScreens& t, Menu& m) {
         m.OnSetting();
         // Half a second is longer than the debounce, so the close that follows is accepted.
         t.Wait(0.5f);
         m.OnCloseSetting();
         t.Wait(1.2f);
       },
       [](Menu& m) {
         // Closing the settings leaves the page name empty; it does not go back to "Menu".
         EXPECT_EQ(m.currentPage, "");
         EXPECT_NEAR(X(m.SettingObj), -800, 1e-3);
         EXPECT_NEAR(X(m.title), 0, 1e-3);
       }},
      {"settings over mode selection",
       [](MenuScreens& t, Menu& m) {
         m.OnPlayAtMenu();
         t.Wait(0.7f);
         m.OnSetting();
         t.Wait(1.2f);
       },
       [](Menu& m) {
         // Opening the settings must also push the mode selection out, or the two panels would lie
         // on each other at x 0.
         EXPECT_NEAR(X(m.modeObj), 1024, 1e-3);
         EXPECT_NEAR(X(m.SettingObj), 0, 1e-3);
       }},
      {"level selection", [](MenuScreens& t, Menu& m) { t.ToLevelSelection(m); },
       [](Menu& m) {
         EXPECT_EQ(m.currentPage, "LevelSelection");
         EXPECT_NEAR(X(m.nextLevelSel), 0, 1e-3);
         EXPECT_NEAR(X(m.backLevelSel), 0, 1e-3);
         EXPECT_NEAR(Y(m.backButtonSel), 0, 1e-3);
         EXPECT_NEAR(Y(m.stepDown), 0, 1e-3);
         EXPECT_NEAR(X(m.title), 780, 1e-3);
         EXPECT_NEAR(Y(m.bottomPanel), -200, 1e-3);
         EXPECT_NEAR(X(m.modeObj), 1024, 1e-3);
         // The first page rests at -20, not 0, while the second waits to the right at 1000.
         EXPECT_NEAR(X(m.Levelsets[1]), -20, 1e-3);
         EXPECT_NEAR(X(m.Levelsets[2]), 1000, 1e-3);
       }},
      {"garage", [](MenuScreens& t, Menu& m) { t.ToGarage(m); },
       [](Menu& m) {
         EXPECT_EQ(m.currentPage, "Garage");
         for (GameObject* o : {m.bottomStorePanel, m.backButton, m.topTaps})
           EXPECT_NEAR(Y(o), 0, 1e-3) << o->name();
         EXPECT_NEAR(X(m.nextVehicle), 0, 1e-3);
         EXPECT_NEAR(X(m.backVehicle), 0, 1e-3);
         EXPECT_NEAR(X(m.title), 739, 1e-3);
         EXPECT_NEAR(Y(m.bottomPanel), -200, 1e-3);
         // The two level arrows leave by opposite sides, so their resting places have opposite
         // signs.
         EXPECT_NEAR(X(m.nextLevelSel), 820, 1e-3);
         EXPECT_NEAR(X(m.backLevelSel), -1448, 1e-3);
         EXPECT_NEAR(Y(m.backButtonSel), -200, 1e-3);
         EXPECT_NEAR(X(m.Levelsets[1]), -1000, 1e-3);
       }},
      {"back from level selection",
       [](MenuScreens& t, Menu& m) {
         t.ToLevelSelection(m);
         m.OnLevelSelBack();
         t.Wait(1.9f);
       },
       [](Menu& m) {
         EXPECT_EQ(m.currentPage, "Menu");
         // Back skips the mode selection: the flag is cleared and the play button is at full size
         // again.
         EXPECT_FALSE(m.isModeSel);
         EXPECT_NEAR(Scale(m.playBottonMenu), 1, 1e-3);
         EXPECT_NEAR(X(m.title), 0, 1e-3);
         EXPECT_NEAR(X(m.modeObj), 1024, 1e-3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new menu for each case keeps one transition's positions, page name and debounce time out
    // of the next.
    Menu& m = OpenMainMenu();
    c.go(*this, m);
    c.check(m);
  }
}

// Which panels are visible on each screen, for several window shapes.
TEST_F(MenuScreens, EachScreenShowsItsPanelsOnly) {
  // `visible` holds the objects' scene names, not the Menu field names. A name counts only if its
  // panel is also in the `panels` list below, so a new panel has to be added in both places.
  struct Screen {
    const char* name;
    std::function<void(MenuScreens&, Menu&)> go;
    std::set<std::string> visible;
  };
  // The back arrows have no entry for the level selection or the garage. The transition test finds
  // them at x 0 there, yet they must not show on these pages as first opened, so position alone
  // does not tell what is visible.
  const std::vector<Screen> screens{
      {"main menu", [](MenuScreens&, Menu&) {}, {"Title", "PlayButton", "BottomPanel", "TopPane"}},
      {"mode selection",
       [](MenuScreens& t, Menu& m) {
         m.OnPlayAtMenu();
         t.Wait(0.7f);
       },
       {"ModeSelection", "BottomPanel", "TopPane"}},
      {"settings",
       [](MenuScreens& t, Menu& m) {
         m.OnSetting();
         t.Wait(1.2f);
       },
       {"Settings", "BottomPanel", "TopPane"}},
      {"level selection",
       [](MenuScreens& t, Menu& m) { t.ToLevelSelection(m); },
       {"NextLevelPage", "LevelBack", "LevelStrip", "LevelPage1", "TopPane"}},
      {"garage",
       [](MenuScreens& t, Menu& m) { t.ToGarage(m); },
       {"GarageBack", "GarageStore", "GarageTabs", "NextVehicle", "TopPane"}},
  };
  // The shapes are 16:9 twice, at two sizes, then 4:3 and 16:10. With five screens each, the loops
  // make twenty runs.
  const std::vector<std::pair<int, int>> windows{
      {1280, 720}, {1920, 1080}, {1024, 768}, {1280, 800}};
  for (const auto& [w, h] : windows) {
    for (const Screen& s : screens) {
      SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(w) + "x" + std::to_string(h));
      // The size is set before the menu opens, so the scene starts and plays its slides at that
      // size.
      engine::Screen::width = w;
      engine::Screen::height = h;
      Menu& m = OpenMainMenu();
      s.go(*this, m);
      // Panels expected to be hidden are listed as well, since a panel left on the stage by
      // mistake is what this test looks for. The list is rebuilt in each run because the pointers
      // belong to the menu just opened.
      const std::vector<GameObject*> panels{
          m.title,        m.playBottonMenu, m.modeObj,          m.SettingObj,    m.bottomPanel,
          m.topPane,      m.backButton,     m.bottomStorePanel, m.topTaps,       m.nextVehicle,
          m.backVehicle,  m.nextLevelSel,   m.backLevelSel,     m.backButtonSel, m.stepDown,
          m.Levelsets[1], m.Levelsets[2],   m.Levelsets[3],     m.Levelsets[4]};
      for (GameObject* p : panels) {
        // Both halves are needed: a panel waiting off the stage can still be active, and a
        // switched-off panel can still stand inside the window.
        const bool shown = p->activeInHierarchy() && OnScreen(p);
        // The comparison works both ways: a listed panel that is missing fails, and so does an
        // unlisted one that shows.
        EXPECT_EQ(shown, s.visible.count(p->name()) == 1) << p->name();
      }
    }
  }
}

TEST_F(MenuScreens, SettingsClicksCloserThanTheDebounceCountOnce) {
  struct Case {
    float gap;
    int accepted;
  };
  // The debounce must end somewhere between the two gaps: 0.1 s is too soon for a second click and
  // 0.25 s is enough.
  for (const Case& c : {Case{0.1f, 1}, Case{0.25f, 2}}) {
    SCOPED_TRACE(c.gap);
    Menu& m = OpenMainMenu();
    GameObject* settings = Find("MenuCanvas/BottomPanel/Settings");
    ASSERT_TRUE(host.ClickUI(settings));
    const double first = m.lastClickTime;
    Wait(c.gap);
    ASSERT_TRUE(host.ClickUI(settings));
    // An accepted click moves lastClickTime, so an unchanged value means that only the first one
    // counted. The page name cannot tell, because it is "Setting" in both cases.
    EXPECT_EQ(m.lastClickTime > first ? 2 : 1, c.accepted);
    EXPECT_EQ(m.currentPage, "Setting");
  }
}

TEST_F(MenuScreens, CloseWithinTheDebounceIsIgnored) {
  Menu& m = OpenMainMenu();
  m.OnSetting();
  Wait(0.1f);
  m.OnCloseSetting();
  EXPECT_EQ(m.currentPage, "Setting");
  // The second close comes 0.25 s after the opening (0.1 + 0.15), the gap that the click test
  // above also accepts.
  Wait(0.15f);
  m.OnCloseSetting();
  EXPECT_EQ(m.currentPage, "");
}

TEST_F(MenuScreens, AfterACompletedLevelTheMenuOpensOnModeSelectionOnce) {
  GameData::SetComeFrom("Com");
  GameData::SetTotalScore(80);
  Menu& m = OpenMenu();
  // The menu uses up the "Com" mark as it starts by writing "Menu" over it. Without this the next
  // start would land on the mode selection again.
  EXPECT_EQ(GameData::GetComeFrom(), "Menu");
  EXPECT_TRUE(m.isModeSel);
  EXPECT_EQ(m.camAnim->state(), "");  // no opening flight
  Wait(1.1f);
  EXPECT_NEAR(X(m.modeObj), 0, 1e-3);
  EXPECT_NEAR(Y(m.bottomPanel), 0, 1e-3);
  EXPECT_NEAR(Y(m.topPane), 0, 1e-3);
  // This reaches 3.1 s after the start, past the 2.5 s at which TweenM would have brought the main
  // menu back and cleared isModeSel.
  Wait(2);
  EXPECT_TRUE(m.isModeSel);  // no TweenM on this entry
  EXPECT_EQ(services.Count("ShowCBigAds"), 1);

  // The next entry is an ordinary one: flight and main menu, and no second big house ad.
  Menu& again = OpenMenu();
  EXPECT_EQ(again.camAnim->state(), "Menu");
  Wait(4.2f);
  EXPECT_EQ(again.currentPage, "Menu");
  EXPECT_FALSE(again.isModeSel);
  // The count runs on over both starts, so 1 here means that the second start added none.
  EXPECT_EQ(services.Count("ShowCBigAds"), 1);
}

TEST_F(MenuScreens, GarageBackReturnsToLevelSelectionAfterTheSlide) {
  Menu& m = OpenMainMenu();
  ToGarage(m);
  Wait(3);
  m.OnGarageBack();
  // The camera leaves its parent and its animator is on again within the same call, before any
  // panel has finished sliding.
  EXPECT_EQ(m.camAnim->gameObject()->parent(), nullptr);
  EXPECT_TRUE(m.camAnim->enabled());
  Wait(0.5f);
  // The page name changes only between 0.5 s and 0.6 s after the call; until then the menu still
  // counts as being in the garage.
  EXPECT_EQ(m.currentPage, "Garage");
  Wait(0.1f);
  EXPECT_EQ(m.currentPage, "LevelSelection");
  Wait(1.2f);
  EXPECT_NEAR(Y(m.bottomStorePanel), -800, 1e-3);
  EXPECT_NEAR(Y(m.topTaps), 100, 1e-3);
  EXPECT_NEAR(X(m.nextVehicle), 820, 1e-3);
  EXPECT_NEAR(X(m.backVehicle), -2448, 1e-3);
  EXPECT_NEAR(X(m.nextLevelSel), 0, 1e-3);
  EXPECT_EQ(m.camAnim->state(), "Menu");
}

TEST_F(MenuScreens, ScreensAskForTheirAdsAFrameLater) {
  Menu& m = OpenMainMenu();
  ToLevelSelection(m);
  // The counted text includes the call's arguments, so a request for another place or with other
  // numbers would not match.
  EXPECT_EQ(services.Count("ShowAdAt levelSel 1.45 1.65"), 1);
  m.OnLevelClick(1);
  // The wait stops just short of the request and the two steps carry it over. A change to the
  // slide's length or to the harness's frame time means tuning this number again.
  Wait(0.56f);
  EXPECT_EQ(services.Count("ShowAdAt upgrade 1.45 1.65"), 0);
  host.Step(2);
  EXPECT_EQ(services.Count("ShowAdAt upgrade 1.45 1.65"), 1);
}

// "Next" on the results stored the next level and opens mode selection: it offers that level
// straight away, in the same mode, with the vehicle just driven.
TEST_F(MenuScreens, AfterNextModeSelectionOffersTheNextLevel) {
  // These lines store by hand what the results page would have left: mode, level, its unlocking
  // and the mark of a completed level.
  GameData::SetMode(2);
  GameData::SetLevel(5);
  GameData::UnlockLevel(5, 2, "true");
  GameData::SetComeFrom("Com");
  Menu& m = OpenMenu();
  Wait(1.1f);
  ASSERT_NE(m.nextLevelShortcut, nullptr);
  ASSERT_TRUE(m.nextLevelShortcut->activeInHierarchy());
  EXPECT_EQ(m.nextLevelCaption->text(), "LEVEL 5");
  ASSERT_TRUE(host.ClickUI(Find("MenuCanvas/ModeSelection/NextLevel")));
  // The loading panel is up right after the click, so the shortcut passes through neither the
  // level selection nor the garage.
  EXPECT_TRUE(m.loadPanel->activeSelf());
  EXPECT_EQ(GameData::GetLevel(), 5);
  EXPECT_EQ(GameData::GetMode(), 2);

  // An ordinary menu start offers nothing.
  Menu& again = OpenMenu();
  // OpenMenu returns at the start of the opening flight, so the flight has to be waited out before
  // Play is pressed.
  Wait(4.2f);
  again.OnPlayAtMenu();
  Wait(0.6f);
  EXPECT_FALSE(again.nextLevelShortcut->activeInHierarchy());
}

TEST_F(MenuScreens, ANewPlayerMeetsNoBigHouseAdInTheirFirstRun) {
  OpenMainMenu();
  EXPECT_EQ(services.Count("ShowCBigAds"), 0) << "nothing parked yet";
  // A score and the "Com" mark bring the ad on a run's first menu start, as the completed level
  // test shows. Here that start went by with a score of zero, and a later one does not make up for
  // it.
  GameData::SetTotalScore(90);  // the first level completed
  GameData::SetComeFrom("Com");
  OpenMenu();
  Wait(2);
  EXPECT_EQ(services.Count("ShowCBigAds"), 0) << "the run's first menu start has passed";
}

TEST_F(MenuScreens, TheMenuAndTheFreeCoinsPageAskForTheirAds) {
  Menu& m = OpenMainMenu();
  EXPECT_EQ(services.Count("ShowAdAt menu 2.00 2.45"), 1) << "once per menu start";
  EXPECT_EQ(services.Count("ShowAdAt store 1.45 1.65"), 0);
  m.FreeCredit();
  // As on the other screens, the request comes a frame after the page opens, hence the steps
  // before counting.
  host.Step(2);
  EXPECT_EQ(services.Count("ShowAdAt store 1.45 1.65"), 1);
  EXPECT_EQ(services.Count("ShowAdAt menu 2.00 2.45"), 1);
}

TEST_F(MenuScreens, StarsCounterAddsAllSixteenLevelsOfTheMode) {
  // The arguments are level, stars, mode. The two modes get different star counts, so adding up
  // the wrong mode would show: 16 x 2 = 32 in mode 1 and 16 x 3 = 48 in mode 2, each out of 16 x
  // 3.
  for (int level = 1; level <= 16; ++level) {
    GameData::SetCurrentLevelStar(level, 2, 1);
    GameData::SetCurrentLevelStar(level, 3, 2);
  }
  GameData::SetCoins(1234);
  Menu& m = OpenMenu();
  EXPECT_EQ(m.starsTxt->text(), "32/48");
  EXPECT_EQ(m.coinsTxt->text(), "1234");
  GameData::SetMode(2);
  // The counter is recomputed in the open menu, which shows that it follows the current mode and
  // not the one it started with.
  m.UpdateCurrency();
  EXPECT_EQ(m.starsTxt->text(), "48/48");  // every star of the mode
}

// On the mode selection the back key is the page's BACK: the main menu, not the exit page;
// there it opens the exit page.
TEST_F(MenuScreens, BackKeyOnTheModeSelectionGoesBackToTheMainMenu) {
  // Play is pressed while the opening flight has only begun. The walk up to the second key press
  // takes about 1.8 s, so it is over before TweenM would run.
  Menu& m = OpenMenu();
  m.OnPlayAtMenu();
  Wait(0.7f);
  ASSERT_TRUE(m.isModeSel);
  host.TapKey(engine::Key::Escape);
  Wait(1.1f);
  EXPECT_FALSE(m.isModeSel);
  EXPECT_FALSE(m.ExitPage->activeSelf());
  EXPECT_NEAR(X(m.title), 0, 1e-3);
  EXPECT_NEAR(X(m.modeObj), 1024, 1e-3);
  // The same key now opens the exit page because isModeSel has been cleared; the first press must
  // have gone no further than the mode selection.
  host.TapKey(engine::Key::Escape);
  EXPECT_TRUE(m.ExitPage->activeSelf());
}

TEST_F(MenuScreens, BackKeyOpensTheExitPageWhichTypesItsQuestion) {
  Menu& m = OpenMainMenu();
  host.TapKey(engine::Key::Escape);
  ASSERT_TRUE(m.ExitPage->activeSelf());
  EXPECT_EQ(services.Count("ShowExitPage2"), 1);
  EXPECT_FALSE(m.FeedBackUsTxt_Exit->gameObject()->activeSelf());
  Wait(0.4f);
  EXPECT_TRUE(m.FeedBackUsTxt_Exit->gameObject()->activeSelf());
  EXPECT_EQ(m.rateTxt_Exit->text(), "");
  // This lands about 1.07 s after the key, in the middle of the typing. The checks ask only for a
  // non-empty and shorter text, so they do not depend on the exact number of letters.
  Wait(0.35f + 0.08f * 4);
  const std::string partial = m.rateTxt_Exit->text();
  EXPECT_FALSE(partial.empty());
  EXPECT_EQ(m.rateString.rfind(partial, 0), 0u);  // a beginning of the question
  EXPECT_LT(partial.size(), m.rateString.size());
  // Three seconds more must be enough for all 30 characters.
  Wait(3);
  EXPECT_EQ(m.rateTxt_Exit->text(), "What you think about the game?");
}

TEST_F(MenuScreens, BackKeyAgainClosesTheExitPageAndStopsTheTyping) {
  Menu& m = OpenMainMenu();
  host.TapKey(engine::Key::Escape);
  Wait(1.0f);
  // Some text must be there already, or finding it empty after the close would prove nothing.
  ASSERT_FALSE(m.rateTxt_Exit->text().empty());
  host.TapKey(engine::Key::Escape);
  EXPECT_FALSE(m.ExitPage->activeSelf());
  EXPECT_EQ(m.rateTxt_Exit->text(), "");
  EXPECT_FALSE(m.FeedBackUsTxt_Exit->gameObject()->activeSelf());
  EXPECT_EQ(services.Count("HideAll"), 1);
  // The wait is as long as the one that completes the question in the test above, so a sequence
  // still running would have written by now.
  Wait(3);
  EXPECT_EQ(m.rateTxt_Exit->text(), "");  // the typing sequence is gone
}

TEST_F(MenuScreens, ReportFollowsTheMenu) {
  // Coins and vehicle are stored before the menu opens, so the report has to take them from the
  // saved data.
  GameData::SetCoins(70);
  GameData::SetVehicleNo(3);
  Menu& m = OpenMainMenu();
  const auto& report = engine::RunReport::fields();
  EXPECT_EQ(report.at("currentPage"), "Menu");
  EXPECT_EQ(report.at("isModeSel"), false);
  EXPECT_EQ(report.at("coins"), 70);
  EXPECT_EQ(report.at("curretVehicleIndex"), 3);
  m.OnPlayAtMenu();
  // The report is read after a further frame, and fetched again, so that the change of screen has
  // had time to reach it.
  host.Step();
  EXPECT_EQ(engine::RunReport::fields().at("isModeSel"), true);
}

TEST_F(MenuScreens, SmallButtonsReachTheirServices) {
  struct Case {
    const char* path;
    const char* call;
  };
  const std::vector<Case> cases{
      {"MenuCanvas/Title/LEADERBOARD", "ShowLeaderboard"},
      {"MenuCanvas/Title/ACHIEVEMENTS", "ShowAchivements"},
      {"MenuCanvas/Title/MORE GAMES", "ShowMoreGame"},
      {"MenuCanvas/BottomPanel/Share", "OnShareNative"},
      {"MenuCanvas/BottomPanel/Subscribe", "OnYoutubeSubscribeClick"},
      {"MenuCanvas/TopPane/FreeCoins", "GiveRewards"},
  };
  // One menu serves all the rows and the counts are not reset between them. Expecting exactly 1
  // works because each service call appears in a single row; a second button for the same call
  // would need a different count.
  OpenMainMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(host.ClickUI(Find(c.path)));
    EXPECT_EQ(services.Count(c.call), 1);
  }
}

TEST_F(MenuScreens, FreeCoinListFollowsTheSubscription) {
  for (bool subscribed : {false, true}) {
    // The subscription is stored as text, and before the menu opens, because the lists are checked
    // right after the start.
    engine::Prefs::SetString("IsSubscribeChannel", subscribed ? "true" : "false");
    Menu& m = OpenMenu();
    EXPECT_EQ(m.freecredit_LS->activeSelf(), subscribed);
    EXPECT_EQ(m.youtubeSubs_LS->activeSelf(), !subscribed);
  }
}

}  // namespace
