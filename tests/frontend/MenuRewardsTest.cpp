// The menu's reward callbacks: what a finished video, a share or a rating pays for each
// recorded intent.
#include "MenuHarness.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/LevelButtons.h"
#include "popups/PopUpManager.h"
#include "progress/GameData.h"

using namespace fe;
using game::GameData;
using game::Menu;

namespace {

using MenuRewards = MenuHarness;

// Asking only records the intent and calls the services; the coins come with OnCallBackVideo,
// which the test calls itself in place of a finished video. 50 becomes 250, then 450.
TEST_F(MenuRewards, VideoForCoinsPaysEveryTime) {
  GameData::SetCoins(50);
  Menu& m = OpenMenu();
  m.OnWatchToGet200();
  EXPECT_EQ(m.rewardFor, "Get200");
  EXPECT_EQ(services.Count("GiveRewards"), 1);
  m.OnCallBackVideo();
  EXPECT_EQ(GameData::GetCoins(), 250);
  EXPECT_EQ(m.coinsTxt->text(), "250");
  EXPECT_TRUE(m.succ200CoinsPanelByVideo->activeSelf());
  EXPECT_EQ(services.Count("Toast Successfully get coins"), 1);
  m.OnCallBackVideo();  // the intent is kept
  EXPECT_EQ(GameData::GetCoins(), 450);
}

// The coins won from the not-enough-coins panel are announced in its place: the old panel,
// with the balance before the video, does not come back when the announcement is closed.
TEST_F(MenuRewards, APaidVideoTakesTheNotEnoughCoinsPanelAway) {
  // 900 is too little for the vehicle at 1,000, and the 200 for the video make 1,100, enough for
  // the purchase at the end.
  GameData::SetCoins(900);
  Menu& m = OpenMainMenu();
  m.curretVehicleIndex = 2;  // 1,000 coins
  m.CheckDetail();
  m.OnPurchase();
  ASSERT_TRUE(m.noCoinsPanel->activeSelf());
  // ClickUI reports whether the click reached the element, so false shows that the panel covers
  // the button.
  EXPECT_FALSE(host.ClickUI(Find("MenuCanvas/Title/PlayButton")));  // under the dim
  // A click through the host also proves that the panel's button can be reached and leads to the
  // video request.
  ASSERT_TRUE(host.ClickUI(Find("OverlayCanvas/NoCoins/Box/GET 200")));
  EXPECT_EQ(m.rewardFor, "Get200");
  m.OnCallBackVideo();
  ASSERT_TRUE(m.succ200CoinsPanelByVideo->activeSelf());
  EXPECT_FALSE(m.noCoinsPanel->activeSelf()) << "it said \"you have 900\"";
  EXPECT_TRUE(host.ClickUI(Find("OverlayCanvas/CoinsByVideo/Box/OK")));
  EXPECT_FALSE(m.succ200CoinsPanelByVideo->activeSelf());
  EXPECT_FALSE(m.noCoinsPanel->activeSelf());
  m.OnPurchase();  // now there are enough
  EXPECT_TRUE(game::GameData::IsVehicleUnlock(2));
  EXPECT_FALSE(m.noCoinsPanel->activeSelf());
}

TEST_F(MenuRewards, VideoForALockedLevelUnlocksItInTheCurrentMode) {
  // Set before opening. The unlock must go to this mode, and mode 1 is checked below to stay
  // locked.
  GameData::SetMode(2);
  Menu& m = OpenMenu();
  Wait(0.3f);
  m.OnLevelClick(7);
  ASSERT_TRUE(m.unLockPanel->activeSelf());
  game::LevelButtons* seven = nullptr;
  for (auto* b : host.engine().FindObjectsOfType<game::LevelButtons>(true))
    if (b->levelNo == 7) seven = b;
  // The pointer is tested first, so a card that was not found fails the test and is not
  // dereferenced.
  ASSERT_TRUE(seven && seven->lockObj->activeSelf());
  // Records only the intent; the level comes from the click on 7 above.
  m.OnVideoForUnlock();
  m.OnCallBackVideo();
  EXPECT_TRUE(GameData::IsLevelUnlock(7, 2));
  EXPECT_FALSE(GameData::IsLevelUnlock(7, 1));
  // The card already in the scene loses its lock at once, with no reload.
  EXPECT_FALSE(seven->lockObj->activeSelf());
  EXPECT_FALSE(m.unLockPanel->activeSelf());
  EXPECT_TRUE(m.succUnlockLevelPanelByVideo->activeSelf());
}

TEST_F(MenuRewards, SharesPayWithTheirOwnPanels) {
  struct Case {
    const char* intent;
    int coins;
    bool levelOpen;
    std::function<GameObject*(Menu&)> panel;
  };
  // The last row is an intent that the share callback does not know: no coins, no level, and no
  // panel to look for.
  const std::vector<Case> cases{
      {"Get200", 200, false, [](Menu& m) { return m.succ200CoinsPanelByShare; }},
      {"UnlockLevel", 0, true, [](Menu& m) { return m.succUnlockLevelPanelByShare; }},
      {"Nothing", 0, false, [](Menu&) { return nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intent);
    GameData::SetCoins(0);
    // Progress outlasts the reload of the scene. Without this, the level opened by the second row
    // would still be open in the third.
    GameData::UnlockLevel(4, 1, "false");
    Menu& m = OpenMenu();
    // Set after OpenMenu, which brings in a new menu. The fields are written directly, so no
    // button has to be pressed first.
    m.levelToUnlock = 4;
    m.rewardFor = c.intent;
    m.CallByShare();
    EXPECT_EQ(GameData::GetCoins(), c.coins);
    EXPECT_EQ(m.coinsTxt->text(), std::to_string(c.coins));
    EXPECT_EQ(GameData::IsLevelUnlock(4, 1), c.levelOpen);
    if (GameObject* p = c.panel(m)) {
      EXPECT_TRUE(p->activeSelf());
    }
    // The toast belongs to the video path; a share pays without it.
    EXPECT_EQ(services.Count("Toast Successfully get coins"), 0);
  }
}

TEST_F(MenuRewards, AskingButtonsRecordTheirIntent) {
  struct Case {
    // A pointer to a member function lets one loop press each of the handlers.
    void (Menu::*ask)();
    const char* intent;
    const char* call;
  };
  const std::vector<Case> cases{
      {&Menu::OnClaim, "Get200", "GiveRewards"},
      {&Menu::OnVideoForUnlock, "UnlockLevel", "GiveRewards"},
      {&Menu::OnShareToGet200, "Get200", "OnShareNative"},
      {&Menu::OnShareToUnlock, "UnlockLevel", "OnShareNative"},
      {&Menu::OnRateToGet200, "Get200", "OnRate"},
  };
  for (const Case& c : cases) {
    // GiveRewards and OnShareNative each stand in two rows, so the second would count 2 if the
    // list were kept.
    services.calls.clear();
    Menu& m = OpenMenu();
    (m.*c.ask)();
    EXPECT_EQ(m.rewardFor, c.intent);
    EXPECT_EQ(services.Count(c.call), 1) << c.call;
  }
}

TEST_F(MenuRewards, RatingClosesTheExitPageAndPaysNothing) {
  Menu& m = OpenMenu();
  m.ShowExitPage();
  m.OnRateToGet200();
  // The intent recorded just before is Get200, yet the rating callback adds no coins.
  m.CallByRate();
  EXPECT_FALSE(m.ExitPage->activeSelf());
  EXPECT_EQ(GameData::GetCoins(), 0);
}

TEST_F(MenuRewards, SubscriptionSwapsTheListEntryAndSaysThanks) {
  Menu& m = OpenMenu();
  ASSERT_TRUE(m.youtubeSubs_LS->activeSelf());
  // The recording service only notes a subscribe click, so the test stores the flag itself before
  // it reports the subscription.
  engine::Prefs::SetString("IsSubscribeChannel", "true");
  m.CallBackOnYouTubeSubscripe();
  EXPECT_FALSE(m.youtubeSubs_LS->activeSelf());
  EXPECT_TRUE(m.freecredit_LS->activeSelf());
  auto* popUp = game::PopUpManager::instance;
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->destMTxt->text(),
            "You just rewarded some 1,000 coins for subscribing our channel");
  EXPECT_TRUE(popUp->okGroup->activeSelf());
}

TEST_F(MenuRewards, PopUpCoinOfferAsksTheMenuForAVideo) {
  Menu& m = OpenMenu();
  auto* popUp = game::PopUpManager::instance;
  popUp->SetMessage(game::PopUpManager::TypeOfButton::yesNo,
                    game::PopUpManager::TypeOfMessage::GetCoins_Succ);
  // Gives the pop-up time to open before its button is clicked.
  Wait(0.5f);
  ASSERT_TRUE(host.ClickUI(popUp->yesBtn->gameObject()));
  EXPECT_EQ(m.rewardFor, "Get200");
  EXPECT_EQ(services.Count("GiveRewards"), 1);
  Wait(0.5f);
  // A closed pop-up is known by its scale of 0.
  EXPECT_FLOAT_EQ(popUp->transform().localScale().x, 0);
}

TEST_F(MenuRewards, NothingBreaksWithoutServices) {
  // SetUp has installed the recorder, so it is taken out again here. TearDown repeats this without
  // harm, as it only sets both instances to null.
  RecordingServices::Uninstall();
  Menu& m = OpenMainMenu();
  m.OnWatchToGet200();
  m.OnShare();
  m.OnMoreGame();
  m.ShowExitPage();
  m.OnCloseExitPage();
  // A locked level must still offer its panel when there is no service to call.
  m.OnLevelClick(3);
  EXPECT_TRUE(m.unLockPanel->activeSelf());
  EXPECT_EQ(GameData::GetCoins(), 0);
}

}  // namespace

namespace {

// Coins paid by the services, away from any menu button, show in the top bar at once.
TEST_F(MenuRewards, SocialCreditsShowInTheBalanceAtOnce) {
  GameData::SetCoins(250);
  Menu& m = OpenMenu();
  ASSERT_EQ(m.coinsTxt->text(), "250");
  // The recorder does not override this method, nor the share and focus calls below, so the
  // crediting code of the base class runs. 250 and the credit of 250 make 500.
  services.CallBackSignInGoogle();  // the one-time sign-in credit
  EXPECT_EQ(m.coinsTxt->text(), "500");
  services.WhatsAppGroupShareToGetCoins();
  Wait(4);
  // The return to the game completes the share: its 1,000 coins lift the balance from 500 to 1500.
  services.OnApplicationFocus(true);  // back from the share, long enough
  EXPECT_EQ(GameData::GetCoins(), 1500);
  EXPECT_EQ(m.coinsTxt->text(), "1500");
}

}  // namespace
