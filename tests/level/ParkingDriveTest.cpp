// A level played with the real car and physics: driven into the bay, parked, crashed.
#include "DrivingRig.h"

namespace leveltest {
namespace {

using ParkingDriveTest = DrivingTest;

// Gauge fill sampled every half second for `seconds`.
std::vector<float> Gauge(DrivingTest& t, float seconds) {
  std::vector<float> fills;
  for (float s = 0; s < seconds; s += 0.5f) {
    t.host.StepSeconds(0.5f);
    fills.push_back(t.gm->parkingImage->fillAmount());
  }
  return fills;
}

TEST_F(ParkingDriveTest, DrivenIntoTheBayAndParkedTheLevelCompletes) {
  Start();
  DriveIntoBay();
  ASSERT_TRUE(gm->isStay) << "the car stands at z " << CarAt().z;
  EXPECT_TRUE(gm->ParkhandObj->activeSelf());  // level 1 shows where park is
  EXPECT_EQ(GameData::starCollected(), 3);     // the three stars on the way, once each
  EXPECT_EQ(GameData::GetCoins(), 20);         // and the two coins
  gears->OnParkPadal();
  EXPECT_TRUE(gm->parkingImage->gameObject()->activeSelf());
  EXPECT_EQ(gm->parkingImage->fillAmount(), 0);
  EXPECT_EQ(Gauge(*this, 3.5f), (std::vector<float>{0, 0.35f, 0.35f, 0.7f, 0.7f, 1, 1}));
  EXPECT_FALSE(gm->levelCompleted());
  host.StepSeconds(0.55f);
  EXPECT_TRUE(gm->levelCompleted());
  EXPECT_TRUE(GameData::IsLevelUnlock(2, 1));
  EXPECT_EQ(RunReport::fields()["outcome"], "completed");
  EXPECT_EQ(RunReport::fields()["starCollected"], 3);
  EXPECT_EQ(RunReport::fields()["score"], gm->lastScore());
  EXPECT_GT(gm->lastScore(), 0);
}

TEST_F(ParkingDriveTest, LeavingTheBayDuringTheCheckResetsIt) {
  Start();
  DriveIntoBay();
  ASSERT_TRUE(gm->isStay);
  gears->OnParkPadal();
  host.StepSeconds(1.5f);
  EXPECT_EQ(gm->parkingImage->fillAmount(), 0.35f);
  Shift(&game::GearManager::OnReverse);  // shifting out of park alone does not stop it
  EXPECT_TRUE(gm->parkingImage->gameObject()->activeSelf());
  DriveFor(6);  // backwards out of the bay
  EXPECT_FALSE(gm->isStay);
  EXPECT_FALSE(gm->parkingImage->gameObject()->activeSelf());
  EXPECT_EQ(gm->parkingImage->fillAmount(), 0);
  host.StepSeconds(4);
  EXPECT_FALSE(gm->levelCompleted());
}

TEST_F(ParkingDriveTest, ParkFromReverseEngagesParkTwiceAndLeavesOneCheck) {
  Start();
  DriveIntoBay();
  Shift(&game::GearManager::OnReverse);
  ASSERT_TRUE(gm->isStay);
  gears->OnParkPadal();  // R → between → D (park call one) → P (park call two)
  host.StepSeconds(0.2f);
  ASSERT_EQ(gears->currentPoint, "D");
  host.StepSeconds(0.2f);
  ASSERT_EQ(game::GearManager::gearisIn, 0);
  const double secondCall = Time::time;
  host.StepUntil([&] { return gm->parkingImage->fillAmount() > 0; }, 200);
  EXPECT_NEAR(Time::time - secondCall, 1.0, 0.2);  // counted from the later call
  host.StepSeconds(4);
  EXPECT_TRUE(gm->levelCompleted());
}

TEST_F(ParkingDriveTest, TouchingAnObstacleIsHeldThenFailsTheLevelWithRetryShown) {
  Start();
  DriveToward({3.6f, 8.25f}, 15);  // the car parked right of the bay
  ASSERT_TRUE(gm->levelFailed());
  EXPECT_TRUE(gm->crashShown());
  EXPECT_LT(glm::distance(Vec2(CarAt().x, CarAt().z), Vec2(3.6f, 8.25f)), 4.5f);  // failed there
  EXPECT_GE(audio->playCount("crash"), 1);
  EXPECT_TRUE(gm->levelFailedObj->activeSelf());
  EXPECT_TRUE(gm->retryFailedBtn->activeSelf());
  EXPECT_EQ(RunReport::fields()["outcome"], "failed");
  EXPECT_EQ(RunReport::fields()["crashShown"], true);
}

TEST_F(ParkingDriveTest, ACrashDuringTheContinueOfferOnlyPlaysTheSound) {
  Start();
  host.StepSeconds(61);  // the countdown of level 1 runs out
  ASSERT_TRUE(gm->saveMePanel->activeSelf());
  DriveToward({3.6f, 8.25f}, 15);
  EXPECT_GE(audio->playCount("crash"), 1);
  EXPECT_FALSE(gm->levelFailed());
  EXPECT_TRUE(gm->saveMePanel->activeSelf());
  EXPECT_EQ(gm->outcome(), "continue offer");
}

}  // namespace
}  // namespace leveltest
