// A whole level as a player goes through it with the mouse: drive, park, results, next,
// a lucky box, and on to the menu.
#include "DrivingRig.h"
#include "content/ingame/LuckyStage.h"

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
  EXPECT_EQ(gm->textForBetterThenNExtTime->text, "Better Luck Next Time");
  ASSERT_TRUE(host.ClickUI(gm->unluckyBtns[0]));
  host.StepUntil([&] { return host.engine().activeSceneName() == "Menu"; }, 500);
  EXPECT_EQ(host.engine().activeSceneName(), "Menu");
}

}  // namespace
}  // namespace leveltest
