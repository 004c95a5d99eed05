// The service buttons and the channel-subscription callback.
#include "LevelRig.h"
#include "content/PopUpPanel.h"
#include "popups/PopUpManager.h"

namespace leveltest {
namespace {

struct ServiceButtonsTest : LevelTest {
  FakeServices services;
  game::PopUpManager* popUp = nullptr;
  void BuildWithButtons() {
    Build();
    host.Build([this] {
      gm->youtubeSubs_LS = Panel("Subscribe", true);
      gm->freecredit_LS = Panel("FreeCoins", true);
      popUp = game::BuildPopUp();
    });
  }
};

TEST_F(ServiceButtonsTest, EachButtonReachesItsServiceAndNothingBreaksWithoutThem) {
  BuildWithButtons();
  using Button = void (GameManager::*)();
  const std::pair<Button, const char*> table[] = {
      {&GameManager::OnShare, "Share"},
      {&GameManager::OnMoreGame, "ShowMoreGames"},
      {&GameManager::OnLeaderBoard, "ShowLeaderboard"},
      {&GameManager::OnAchievements, "ShowAchivements"},
      {&GameManager::FreeCredit, "ShowFreeCredit"},
      {&GameManager::YouTubeScribeClick, "OnYoutubeSubscribeClick"},
  };
  // Calls go through a local: g++ 12 at -O1 with the sanitizers reads `this` from a stale
  // register when the fixture member is used here directly.
  GameManager* const manager = gm;
  for (const auto& [press, call] : table) (manager->*press)();  // no services: no-ops
  services.Install();
  for (const auto& [press, call] : table) {
    (manager->*press)();
    EXPECT_EQ(services.Count(call), 1) << call;
  }
}

TEST_F(ServiceButtonsTest, TheSubscriptionCallbackSwapsTheButtonsAndShowsTheMessage) {
  services.Install();
  BuildWithButtons();
  gm->SetAvailablityList();
  EXPECT_TRUE(gm->youtubeSubs_LS->activeSelf());
  EXPECT_FALSE(gm->freecredit_LS->activeSelf());
  game::JAllCalls::SetIsSubscribeChannelTo("true");
  gm->CallBackOnYouTubeSubscripe();
  EXPECT_FALSE(gm->youtubeSubs_LS->activeSelf());
  EXPECT_TRUE(gm->freecredit_LS->activeSelf());
  host.StepSeconds(1);
  EXPECT_EQ(popUp->transform().localScale().x, 1);  // the success message is up
  EXPECT_TRUE(popUp->okGroup->activeSelf());
  EXPECT_NE(popUp->titleTxt->text(), "");
}

}  // namespace
}  // namespace leveltest
