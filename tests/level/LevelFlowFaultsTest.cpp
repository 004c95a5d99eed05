// The pages around a level as a player clicks through them, double clicks and back key
// included: every button acts once per showing, a loading bar cannot be interrupted, the
// failed page says why, the lucky boxes pay and say so, and "Show me" drives the level once
// without changing anything.
#include "DrivingRig.h"
#include "content/autopilot/Autopilot.h"
#include "content/ingame/LuckyStage.h"
#include "driving/PathCamera.h"
#include "engine/ui/Text.h"

namespace leveltest {
namespace {

struct LevelFlowFaultsTest : DrivingTest {
  GameObject* Ui(const std::string& path) { return host.engine().Find(path); }
  bool Click(const std::string& path) { return host.ClickUI(Ui(path)); }

  // Level 1 parked and the results played out; `timedReward` lets "Next" offer the coins.
  void ParkAndShowResults(bool timedReward) {
    Start();
    DriveIntoBay();
    ASSERT_TRUE(Click("InGameHud/GearSelector/ButtonP"));
    host.StepSeconds(4.2f);
    ASSERT_TRUE(gm->levelCompleted());
    host.StepSeconds(8);
    GameData::startTime() =
        timedReward ? static_cast<float>(Time::time) - 100 : static_cast<float>(Time::time);
  }
  // On from the results to the lucky boxes (level 1 completed for the first time).
  game::LuckyStage* ToTheLuckyBoxes() {
    ParkAndShowResults(false);
    EXPECT_TRUE(Click("InGameResults/LevelCompleted/Bottom/Next"));
    host.StepSeconds(1.2f);
    return FindObjectOfType<game::LuckyStage>();
  }
  bool InMenu() {
    return host.StepUntil([&] { return host.engine().activeSceneName() == "Menu"; }, 600);
  }
};

TEST_F(LevelFlowFaultsTest, NextClickedTwiceStoresOneLevelOnAndCountsOneRatingAsk) {
  ParkAndShowResults(false);
  ASSERT_TRUE(Click("InGameResults/LevelCompleted/Bottom/Next"));
  ASSERT_TRUE(Click("InGameResults/LevelCompleted/Bottom/Next"));
  EXPECT_EQ(GameData::GetLevel(), 2);
  EXPECT_EQ(GameManager::noOfRateTimeAsk, 1);
}

TEST_F(LevelFlowFaultsTest, TheTimedRewardPaysItsHundredOnceHoweverOftenClaimIsTapped) {
  ParkAndShowResults(true);
  ASSERT_TRUE(Click("InGameResults/LevelCompleted/Bottom/Next"));
  host.StepSeconds(0.6f);  // the panel grows in
  const int coins = GameData::GetCoins();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Click("InGameResults/MinutesRewards/Claim"));
  }
  EXPECT_EQ(GameData::GetCoins(), coins + 100);
}

TEST_F(LevelFlowFaultsTest, AWinningBoxSaysWhatItPaidAndItsButtonsActOnce) {
  game::LuckyStage* stage = ToTheLuckyBoxes();
  ASSERT_NE(stage, nullptr);
  EXPECT_FALSE(gm->parkingImage->gameObject()->activeInHierarchy());  // the boxes have the screen
  const int coins = GameData::GetCoins();
  ASSERT_TRUE(host.ClickUI(stage->tapAreas[0]));  // box 1 stands in slot 1 (seeded shuffle)
  ASSERT_EQ(gm->luckyNo, 1);
  const int paid = gm->luckyCoins[1];
  EXPECT_GT(paid, 0);
  EXPECT_EQ(GameData::GetCoins(), coins + paid);
  auto* label = gm->rewardNo[1]->GetComponentInChildren<engine::Text>(true);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "+" + std::to_string(paid) + " COINS");
  host.StepSeconds(1.5f);
  ASSERT_TRUE(host.ClickUI(gm->luckyBtns[0]));
  EXPECT_FALSE(host.ClickUI(gm->luckyBtns[0]));  // gone after the first press
  EXPECT_TRUE(InMenu());
  EXPECT_EQ(GameData::GetCoins(), coins + paid);
}

// While the empty box breaks them all open, a tap on another box is not a second pick.
TEST_F(LevelFlowFaultsTest, ABoxTappedDuringTheEmptyBoxsRevealIsNoSecondPick) {
  game::LuckyStage* stage = ToTheLuckyBoxes();
  ASSERT_NE(stage, nullptr);
  const int coins = GameData::GetCoins();
  ASSERT_TRUE(host.ClickUI(stage->tapAreas[2]));  // box 3: the empty one
  host.Step();
  host.ClickUI(stage->tapAreas[0]);
  EXPECT_EQ(gm->luckyNo, 3);
  host.StepSeconds(3.3f);
  EXPECT_EQ(gm->textForBetterThenNExtTime->text(), "Better Luck Next Time");
  EXPECT_EQ(GameData::GetCoins(), coins);
  EXPECT_FALSE(gm->luckyBtns[0]->activeSelf());
}

// From the pause page's Menu button the loading bar runs; the back key now does nothing
// (it used to pause the game at time scale 0 under the loading screen).
TEST_F(LevelFlowFaultsTest, TheBackKeyWhileALoadingBarRunsDoesNothing) {
  Start();
  host.TapKey(Key::Escape);
  ASSERT_TRUE(gm->pausePanel->activeSelf());
  ASSERT_TRUE(Click("InGamePages/PausePanel/Box/Home"));
  host.StepSeconds(0.3f);
  host.TapKey(Key::Escape);
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_FALSE(gm->pausePanel->activeSelf());
  EXPECT_TRUE(InMenu());
}

TEST_F(LevelFlowFaultsTest, PauseAndResumeDuringTheIntroKeepTheControlsHidden) {
  ASSERT_TRUE(host.LoadScene("InGame"));
  host.Step();
  gm = GameManager::instance;
  host.TapKey(Key::Escape);
  ASSERT_TRUE(gm->pausePanel->activeSelf());
  host.TapKey(Key::Escape);
  ASSERT_FALSE(gm->pausePanel->activeSelf());
  EXPECT_FALSE(gm->steeringLeft->activeSelf());
  EXPECT_EQ(gm->outcome(), "intro");
  ASSERT_TRUE(host.StepUntil([&] { return gm->outcome() == "playing"; }, 600));
  EXPECT_TRUE(gm->steeringLeft->activeSelf());
}

// The press on Resume closes the page before the flight looks at it: it must not count as a
// tap on the scene that skips the flight.
TEST_F(LevelFlowFaultsTest, ResumeByMouseDuringTheIntroKeepsTheFlightGoing) {
  ASSERT_TRUE(host.LoadScene("InGame"));
  host.Step();
  gm = GameManager::instance;
  host.TapKey(Key::Escape);
  ASSERT_TRUE(gm->pausePanel->activeSelf());
  ASSERT_TRUE(Click("InGamePages/PausePanel/Box/Resume"));
  ASSERT_FALSE(gm->pausePanel->activeSelf());
  host.StepSeconds(0.5f);
  EXPECT_EQ(gm->outcome(), "intro");
  EXPECT_NE(FindObjectOfType<game::PathCamera>(), nullptr);
  EXPECT_FALSE(gm->steeringLeft->activeSelf());
  host.Click({5, 300});  // a tap on the scene still skips it
  EXPECT_EQ(gm->outcome(), "playing");
}

// Declining the continue offer fails the level for the time; a crash for the obstacle.
TEST_F(LevelFlowFaultsTest, TheFailedPageSaysWhyTheLevelFailed) {
  const struct {
    bool timeOut;
    const char* says;
  } cases[] = {{true, "Time ran out!"}, {false, "Mind the obstacles!"}};
  for (const auto& c : cases) {
    Start();
    if (c.timeOut) {
      gm->levelTime = 3;
      host.StepSeconds(3.2f);
      ASSERT_TRUE(gm->saveMeOpen());
      ASSERT_TRUE(Click("InGamePages/SaveMePanel/Box/Close"));
    } else {
      DriveToward({-9.6f, 8.25f}, 8);  // the parked car left of the bay
    }
    ASSERT_TRUE(gm->levelFailed()) << c.says;
    EXPECT_EQ(gm->failedReasonText->text(), c.says);
    ASSERT_TRUE(host.LoadScene("InGame"));
  }
}

// The sparks thrown up when the car parks point up (the template's own turn is kept).
TEST_F(LevelFlowFaultsTest, TheParkingEffectSpraysUp) {
  Start();
  DriveIntoBay();
  gears->OnParkPadal();
  ASSERT_TRUE(host.StepUntil([&] { return host.engine().Find("ParkEffect") != nullptr; }, 300));
  EXPECT_GT(host.engine().Find("ParkEffect")->transform().forward().y, 0.99f);
}

// "Show me" on the pause page: the level's route drives it, the park stores nothing, and the
// level starts again for the player.
TEST_F(LevelFlowFaultsTest, ShowMeDrivesTheLevelOnceAndChangesNoProgress) {
  Start();
  const int coins = GameData::GetCoins();
  host.TapKey(Key::Escape);
  ASSERT_TRUE(Click("InGamePages/PausePanel/Box/ShowMe"));
  // A reloaded level may put its controller where the old one was: count the loads instead.
  int loads = host.engine().scenesLoaded();
  ASSERT_TRUE(host.StepUntil(
      [&] { return GameManager::instance && host.engine().scenesLoaded() > loads; }, 600));
  loads = host.engine().scenesLoaded();
  gm = GameManager::instance;
  EXPECT_TRUE(gm->isDemo);
  EXPECT_NE(FindObjectOfType<game::Autopilot>(), nullptr);
  bool parked = false;
  ASSERT_TRUE(host.StepUntil(
      [&] {
        const auto* pilot = FindObjectOfType<game::Autopilot>();
        parked = parked || (pilot && pilot->phase() == game::Autopilot::Phase::Parked);
        return host.engine().scenesLoaded() > loads;
      },
      6000));
  EXPECT_TRUE(parked);
  gm = GameManager::instance;
  host.Step();
  EXPECT_FALSE(gm->isDemo);
  EXPECT_EQ(gm->outcome(), "intro");  // back at the level's start
  EXPECT_EQ(FindObjectOfType<game::Autopilot>(), nullptr);
  EXPECT_FALSE(GameData::IsLevelUnlock(2, 1));
  EXPECT_EQ(GameData::GetLevelBest(1, 1), 0);
  EXPECT_EQ(GameData::GetCoins(), coins);
  EXPECT_EQ(GameData::GetLevel(), 1);
}

TEST_F(LevelFlowFaultsTest, TheFailedPageOffersShowMe) {
  Start();
  DriveToward({-9.6f, 8.25f}, 8);
  ASSERT_TRUE(gm->levelFailed());
  const int loads = host.engine().scenesLoaded();
  ASSERT_TRUE(Click("InGamePages/LevelFailed/Box/ShowMe"));
  ASSERT_TRUE(host.StepUntil(
      [&] { return GameManager::instance && host.engine().scenesLoaded() > loads; }, 600));
  EXPECT_TRUE(GameManager::instance->isDemo);
}

}  // namespace
}  // namespace leveltest
