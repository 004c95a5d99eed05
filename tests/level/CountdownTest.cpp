/*
 * Follows a level's countdown from the number of seconds in its level file to what the player sees
 * and hears: the timer text, its colour, the beeps, the continue offer and the pause page. The
 * first two tests call plain functions; the rest build a level with Build(), end its intro with
 * Play(), step the host's clock and then read the manager, the spawned sounds or the run report.
 * Level, mode and sound choices go into the store before Build(). The store, the report, the time
 * scale and the current gear are global, not held by the fixture.
 */
#include "LevelRig.h"
#include "driving/GearManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"

namespace leveltest {
namespace {

using CountdownTest = LevelTest;

// Each level file states its countdown; the road set's levels have two minutes more.
TEST(CountdownTable, SecondsPerLevelAndModeFromTheLevelFiles) {
  // Entry 0 is padding, so that a level number indexes the table directly. If kLevelsPerMode grew,
  // the new entries would be 0 until filled in here.
  const float lot[game::kLevelsPerMode + 1] = {0,   60,  60,  60,  120, 100, 100, 100, 80,
                                               160, 240, 160, 160, 160, 160, 160, 180};
  for (int mode = 1; mode <= game::kModeCount; ++mode)
    for (int level = 1; level <= game::kLevelsPerMode; ++level) {
      const auto data = game::LoadLevel(mode, level);
      // Stops the whole test, since value() is read next; levels after a failed one go unchecked.
      ASSERT_TRUE(data.ok()) << mode << "/" << level;
      EXPECT_EQ(data.value().countdown, lot[level] + (mode == 2 ? 120 : 0))
          << "level " << level << " mode " << mode;
    }
}

TEST(CountdownTable, TimerText) {
  struct Case {
    float left;
    // Fractions are cut, not rounded: 59.99 stays 0:59. Seconds are padded to two digits, minutes
    // are not.
    const char* text;
  } cases[] = {{65.4f, "1:05"}, {59.99f, "0:59"}, {600, "10:00"}, {5.0f, "0:05"}, {0.5f, "0:00"}};
  for (const Case& c : cases) EXPECT_EQ(GameManager::TimerText(c.left), c.text) << c.left;
}

TEST_F(CountdownTest, AFreshStoreStartsLevelOneWithSixtySecondsAndTheLeftLayout) {
  Build();
  EXPECT_TRUE(gm->dirveHandObj->activeSelf());
  EXPECT_FALSE(gm->steeringLeft->activeSelf());  // hidden during the intro flight
  EXPECT_TRUE(gm->stopTimer());
  EXPECT_EQ(gm->outcome(), "intro");
  Play();
  EXPECT_EQ(gm->levelTime, 60);
  // -1 stands for the left layout; the pause test below picks the right one with 1.
  EXPECT_EQ(gm->currentSteerSetting, -1);
  EXPECT_TRUE(gm->steeringLeft->activeSelf());
  EXPECT_FALSE(gm->steeringRight->activeSelf());
  EXPECT_EQ(gm->outcome(), "playing");
  EXPECT_EQ(RunReport::fields()["level"], 1);
  EXPECT_EQ(RunReport::fields()["mode"], 1);
  EXPECT_EQ(RunReport::fields()["vehicle"], 1);
  EXPECT_EQ(RunReport::fields()["levelTime"], 60);
  EXPECT_EQ(RunReport::fields()["outcome"], "playing");
}

TEST_F(CountdownTest, LevelTenOfModeTwoGetsSixMinutes) {
  GameData::SetLevel(10);
  GameData::SetMode(2);
  Build();
  Play();
  // 240 seconds for level 10 plus the 120 of mode 2.
  EXPECT_EQ(gm->levelTime, 360);
  EXPECT_FALSE(gm->dirveHandObj->activeSelf());
}

// The level's report fields are written only when they change, yet every change (and a
// report cleared by someone else) still shows at the end of the frame.
TEST_F(CountdownTest, EveryChangeOfTheLevelReachesTheReport) {
  Build();
  Play();
  host.Step();
  EXPECT_EQ(RunReport::fields()["coins"], GameData::GetCoins());
  GameData::AddCoins(7);
  host.Step();
  EXPECT_EQ(RunReport::fields()["coins"], GameData::GetCoins());
  // Nothing in the level changes here, so comparing only with the values last written would leave
  // the report empty.
  RunReport::Clear();
  host.Step();
  EXPECT_EQ(RunReport::fields()["outcome"], "playing");
  EXPECT_EQ(RunReport::fields()["coins"], GameData::GetCoins());
  RunReport::Set("outcome", "tampered");
  host.Step();
  EXPECT_EQ(RunReport::fields()["outcome"], "playing");
}

TEST_F(CountdownTest, TheTimerCountsDownOnTheGameClock) {
  GameData::SetLevel(4);
  Build();
  Play();
  // Level 4 has 120 seconds: 120 - 54.6 leaves 65.4, shown as 1:05.
  host.StepSeconds(54.6f);
  EXPECT_NEAR(gm->currentTime, 65.4f, 0.03f);
  EXPECT_EQ(timer->text(), "1:05");
  EXPECT_NEAR(RunReport::fields()["currentTime"].get<float>(), gm->currentTime, 1e-4);
}

TEST_F(CountdownTest, FiveBeepsOneSecondApartFromFiveSecondsLeftAndTheTextTurnsRed) {
  Build();
  Play();
  const double start = gm->_startTime;
  // 5.1 seconds are left, just short of the first beep at 55.
  host.StepSeconds(54.9f);
  EXPECT_EQ(SpawnCount("BeapSound"), 0);
  EXPECT_EQ(timer->color(), Color::FromBytes(50, 50, 50));
  // Runs to 64.9 seconds, past zero, so the count of five also rules out a beep at zero or later.
  host.StepSeconds(10);
  const std::vector<double> beeps = SpawnTimes("BeapSound");
  ASSERT_EQ(beeps.size(), 5u);
  EXPECT_NEAR(beeps[0] - start, 55.0, 0.021);
  for (size_t i = 1; i < beeps.size(); ++i) EXPECT_NEAR(beeps[i] - beeps[i - 1], 1.0, 0.021);
  EXPECT_EQ(timer->color(), Color::red);
}

TEST_F(CountdownTest, TheContinueOfferOpensAtZeroOnlyAfterMoreThanTwoSeconds) {
  Build();
  Play();
  gm->levelTime = 1;  // a countdown shorter than the two-second guard
  host.StepSeconds(1.5f);
  EXPECT_EQ(timer->text(), "00:00");
  EXPECT_FALSE(gm->saveMePanel->activeSelf());
  EXPECT_FALSE(gm->isPageThere());
  // 1.94 seconds in total, still inside the guard; the next 0.1 makes 2.04 and opens the offer.
  host.StepSeconds(0.44f);
  EXPECT_FALSE(gm->saveMePanel->activeSelf());
  host.StepSeconds(0.1f);
  EXPECT_TRUE(gm->saveMePanel->activeSelf());
  EXPECT_TRUE(gm->isPageThere());
  EXPECT_FALSE(gm->steeringLeft->activeSelf());
  EXPECT_EQ(gm->outcome(), "continue offer");
}

TEST_F(CountdownTest, PauseFreezesTheCountdownAndResumeGoesOn) {
  Build();
  Play();
  host.StepSeconds(10);
  gm->OnPauseBtn();
  const float frozen = gm->currentTime;
  host.StepSeconds(30);
  // Compared exactly, because not even one frame may be taken off while paused.
  EXPECT_EQ(gm->currentTime, frozen);
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_TRUE(gm->pausePanel->activeSelf());
  EXPECT_FALSE(gm->steeringLeft->activeSelf());
  EXPECT_EQ(AudioListener::volume(), 0);
  EXPECT_EQ(gm->outcome(), "paused");
  gm->OnHidePause();
  host.StepSeconds(1);
  // Only the second after resuming counts; the 30 paused ones are not made up.
  EXPECT_NEAR(gm->currentTime, frozen - 1, 0.03f);
  EXPECT_FALSE(gm->pausePanel->activeSelf());
  EXPECT_TRUE(gm->steeringLeft->activeSelf());
  EXPECT_EQ(AudioListener::volume(), 0);  // "Sound" is not "On" in a fresh store
}

TEST_F(CountdownTest, TheBackKeyPausesDuringTheIntroAndResumesWhenPressedAgain) {
  Prefs::SetString("Sound", "On");
  Build();
  // Play() has not been called, so the key arrives while the intro is still running.
  host.TapKey(Key::Escape);
  EXPECT_TRUE(gm->pausePanel->activeSelf());
  EXPECT_EQ(Time::timeScale, 0);
  host.Step();
  host.TapKey(Key::Escape);
  EXPECT_FALSE(gm->pausePanel->activeSelf());
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_EQ(AudioListener::volume(), 1);
}

TEST_F(CountdownTest, TheSteeringLayoutChosenInPauseTakesEffectOnResume) {
  Build();
  Play();
  gm->OnPauseBtn();
  gm->OnSteeringChange(1);
  EXPECT_EQ(GameData::SteeringPos(), 1);
  // The choice is stored at once, but the controls stay hidden until the pause page closes.
  EXPECT_FALSE(gm->steeringRight->activeSelf());
  gm->OnHidePause();
  EXPECT_TRUE(gm->steeringRight->activeSelf());
}

TEST_F(CountdownTest, PauseShowsTheBannerAfterRealTimeAndAsksForThePausedAd) {
  FakeServices services;
  services.Install();
  Build();
  Play();
  gm->OnPauseBtn();
  // Game time stands still in a pause, so a banner waiting on it would never come. It is due
  // between 0.4 and 0.5 real seconds.
  host.StepSeconds(0.4f);
  EXPECT_EQ(services.Count("ShowBanner"), 0);
  EXPECT_EQ(services.Count("ShowAdAt paused"), 1);
  host.StepSeconds(0.1f);
  EXPECT_EQ(services.Count("ShowBanner"), 1);
}

TEST_F(CountdownTest, TheAcceleratorRampsTheEngineRevOnlyInDrive) {
  Build();
  host.Build([this] {
    gm->acceleration = GameObject::Create("Rev")->AddComponent<AudioSource>();
    gm->acceleration->SetVolume(0);
  });
  Play();
  struct Case {
    int gear;
    float afterPress, afterRelease;
  } cases[] = {{1, 0.3f, 0}, {-1, 0, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    game::GearManager::gearisIn = c.gear;
    // Each gear starts from silence, so a volume left by the case before cannot pass for a ramp.
    gm->acceleration->SetVolume(0);
    gm->Accelerat();
    host.StepSeconds(1);
    EXPECT_NEAR(gm->acceleration->volume(), c.afterPress, 1e-4) << "gear " << c.gear;
    gm->OnReleaseAccel();
    host.StepSeconds(1);
    EXPECT_NEAR(gm->acceleration->volume(), c.afterRelease, 1e-4) << "gear " << c.gear;
  }
  // The gear is static and outlives this test, so the last case's 0 would carry over.
  game::GearManager::gearisIn = 1;
}

}  // namespace
}  // namespace leveltest
