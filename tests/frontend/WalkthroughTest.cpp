// A player's way from the splash to the game with the mouse alone, the back key opening and
// closing the exit page on the way.
#include "MenuHarness.h"
#include "engine/input/Key.h"
#include "engine/scene/SceneManager.h"
#include "progress/GameData.h"

using namespace fe;
using game::Menu;

namespace {

class Walkthrough : public MenuHarness {
 public:
  // A failed ASSERT leaves only this helper, not the test that called it, so the message carries
  // the path to show which click went wrong.
  void Click(const std::string& path) {
    GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(host.ClickUI(o)) << path << " is not on top";
  }
  // Needs a loaded menu, since it goes through Menu::instance. The same key must open the page and
  // then close it, and the waits give each change time to finish before the next input.
  void BackKeyOpensAndClosesTheExitPage() {
    Menu& m = *Menu::instance;
    host.TapKey(engine::Key::Escape);
    ASSERT_TRUE(m.ExitPage->activeSelf());
    Wait(0.3f);
    host.TapKey(engine::Key::Escape);
    ASSERT_FALSE(m.ExitPage->activeSelf());
    Wait(0.3f);
  }
};

TEST_F(Walkthrough, SplashToTheGameWithTheMouse) {
  // Asked up front because it decides how the test ends: with the gameplay scene active, or with
  // the loading panel closed again.
  const bool hasGame = engine::SceneManager::Has("InGame");
  ASSERT_TRUE(host.LoadScene("Splash"));
  Wait(4.1f);
  ASSERT_EQ(host.engine().activeSceneName(), "SignInPage");
  Click("SignInCanvas/PrivacyPage/Continue");
  Click("SignInCanvas/SignInPanel/PlayAsGuest");
  ASSERT_EQ(host.engine().activeSceneName(), "Menu");
  Wait(4.3f);
  Click("OverlayCanvas/DailyRewardPanel/Box/Day1/Claim");  // the first day's reward
  Wait(0.5f);
  BackKeyOpensAndClosesTheExitPage();

  Click("MenuCanvas/Title/PlayButton");
  Wait(0.7f);
  Click("MenuCanvas/ModeSelection/Mode2");
  Wait(1.7f);
  EXPECT_EQ(game::GameData::GetMode(), 2);
  BackKeyOpensAndClosesTheExitPage();

  Click("MenuCanvas/LevelPage1/Level2");  // locked: the unlock offer, closed again
  Click("OverlayCanvas/UnlockLevel/Box/CLOSE");
  Wait(0.3f);
  Click("MenuCanvas/LevelPage1/Level1");
  Wait(1.8f);
  ASSERT_EQ(Menu::instance->currentPage, "Garage");
  Wait(2.5f);
  Click("MenuCanvas/NextVehicle/Button");
  Wait(0.3f);
  // Find gives null for the drive button while the vehicle is locked; the same path is found and
  // clicked after the purchase below.
  EXPECT_EQ(Find("MenuCanvas/GarageStore/Play"), nullptr);  // vehicle 2 is not ours yet
  // Exactly the price of the second vehicle in the built-in list, so whatever the daily reward
  // paid does not matter for the purchase.
  game::GameData::SetCoins(1000);
  Click("MenuCanvas/GarageStore/GarageTab/Buy");
  Click("OverlayCanvas/VehicleBought/Box/OK");
  Wait(0.3f);
  Click("MenuCanvas/GarageStore/Play");
  EXPECT_EQ(game::GameData::GetVehicleNo(), 2);
  EXPECT_EQ(game::GameData::GetLevel(), 1);
  if (hasGame) {
    EXPECT_TRUE(host.StepUntil([&] { return host.engine().activeSceneName() == "InGame"; }, 400));
  } else {
    // With no gameplay scene to go to, the menu stays and its loading panel must have closed by
    // itself within this time.
    Wait(3.5f);
    EXPECT_FALSE(Menu::instance->loadPanel->activeSelf());
  }
}

TEST_F(Walkthrough, BackButtonsLeadFromTheGarageToTheMainMenu) {
  OpenMainMenu();
  Click("MenuCanvas/Title/PlayButton");
  Wait(0.7f);
  Click("MenuCanvas/ModeSelection/Mode1");
  Wait(1.7f);
  Click("MenuCanvas/LevelPage1/Level1");
  Wait(1.8f);
  Click("MenuCanvas/GarageBack/Button");
  Wait(1.8f);
  ASSERT_EQ(Menu::instance->currentPage, "LevelSelection");
  Click("MenuCanvas/LevelBack/Button");
  // Back from level selection leads straight to the main menu, without stopping at the mode choice
  // passed on the way in.
  Wait(1.9f);
  EXPECT_EQ(Menu::instance->currentPage, "Menu");
  Click("MenuCanvas/BottomPanel/Settings");
  Wait(1.2f);
  Click("MenuCanvas/Settings/Close");
  Wait(1.2f);
  // Closing the settings leaves the page name empty, not "Menu" as it was before they were opened.
  EXPECT_EQ(Menu::instance->currentPage, "");
  Click("MenuCanvas/Title/PlayButton");  // the main menu is usable again
  EXPECT_TRUE(Menu::instance->isModeSel);
}

}  // namespace
