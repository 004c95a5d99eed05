// A whole level as a player goes through it with the mouse: drive, park, results, next,
// a lucky box, and on to the menu.
#include "DrivingRig.h"
#include "content/ingame/LuckyStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/PopUpManager.h"

namespace leveltest {
namespace {

using LevelFlowTest = DrivingTest;

TEST_F(LevelFlowTest, ParkThenNextThenALuckyBoxThenTheMenu) {
  Start();
  DriveIntoBay();
  ASSERT_TRUE(host.ClickUI(host.engine().Find("InGameHud/GearSelector/ButtonP")));
  host.StepSeconds(4.2f);
  ASSERT_TRUE(gm->levelCompleted());
  host.StepSeconds(8);                                     // the results screen plays out
  GameData::startTime() = static_cast<float>(Time::time);  // no timed reward this time
  ASSERT_TRUE(host.ClickUI(host.engine().Find("InGameResults/LevelCompleted/Bottom/Next")));
  EXPECT_EQ(GameData::GetLevel(), 2);
  EXPECT_EQ(GameData::GetComeFrom(), "Com");
  host.StepSeconds(1.2f);  // the lucky-box panel slides in
  auto* stage = FindObjectOfType<game::LuckyStage>();
  ASSERT_NE(stage, nullptr);
  ASSERT_TRUE(stage->tapAreas[0]->activeInHierarchy());
  ASSERT_TRUE(host.ClickUI(stage->tapAreas[0]));  // the box now in slot 1's place
  EXPECT_EQ(gm->luckyNo, 1);
  EXPECT_TRUE(gm->rewardNo[1]->activeSelf());
  EXPECT_FALSE(gm->luckyBoxes[2]->activeSelf());
  EXPECT_FALSE(gm->luckyBoxes[3]->activeSelf());
  ASSERT_TRUE(gm->luckyBtns[0]->activeSelf());
  host.StepSeconds(1.5f);
  ASSERT_TRUE(host.ClickUI(gm->luckyBtns[0]));
  host.StepUntil([&] { return host.engine().activeSceneName() == "Menu"; }, 500);
  EXPECT_EQ(host.engine().activeSceneName(), "Menu");
}

TEST_F(LevelFlowTest, TheUnluckyBoxRevealsThemAllAndOkGoesToTheMenu) {
  Start();
  DriveIntoBay();
  gears->OnParkPadal();
  host.StepSeconds(12);
  GameData::startTime() = static_cast<float>(Time::time);
  gm->OnPlayCom();
  host.StepSeconds(1.2f);
  auto* stage = FindObjectOfType<game::LuckyStage>();
  ASSERT_NE(stage, nullptr);
  ASSERT_TRUE(host.ClickUI(stage->tapAreas[2]));  // box 3 in its own place: the empty one
  EXPECT_EQ(gm->luckyNo, 3);
  host.StepSeconds(3.3f);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(gm->rewardNo[i]->activeSelf()) << i;
  EXPECT_EQ(gm->textForBetterThenNExtTime->text(), "Better Luck Next Time");
  ASSERT_TRUE(host.ClickUI(gm->unluckyBtns[0]));
  host.StepUntil([&] { return host.engine().activeSceneName() == "Menu"; }, 500);
  EXPECT_EQ(host.engine().activeSceneName(), "Menu");
}

}  // namespace
}  // namespace leveltest

namespace leveltest {
namespace {

// Too few coins for the continue: the button does nothing but the pop-up says why, over the
// offer, and closing it leaves the offer open.
TEST_F(LevelFlowTest, AContinueTheCoinsDoNotCoverSaysWhy) {
  GameData::SetCoins(150);
  Start();
  gm->levelTime = 1;
  host.StepSeconds(1.5f);
  ASSERT_TRUE(gm->saveMePanel->activeSelf());
  ASSERT_TRUE(host.ClickUI(host.engine().Find("InGamePages/SaveMePanel/Box/UseCoins")));
  EXPECT_EQ(GameData::GetCoins(), 150);
  host.StepSeconds(0.5f);
  game::PopUpManager* popUp = game::PopUpManager::instance;
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->titleTxt->text(), "NOT ENOUGH COINS");
  ASSERT_TRUE(host.ClickUI(popUp->okBtn->gameObject()));  // on top of the offer
  host.StepSeconds(0.5f);
  EXPECT_TRUE(gm->saveMePanel->activeSelf());
}

}  // namespace
}  // namespace leveltest
