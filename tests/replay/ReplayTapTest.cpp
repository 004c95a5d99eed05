// The presses that change a run besides the car's input record are part of its replay: a tap
// that bursts a crate, the intro flight skipped by a key, the camera button. Played again, the
// replay presses the same things at the same moments, the same crate bursts, and the run comes
// to the same outcome, score and final placement, to the bit.
#include "ReplayRig.h"

namespace leveltest {
namespace {

using ReplayTapTest = ReplayRig;

TEST_F(ReplayTapTest, ACrateBurstByATapBurstsAgainInTheReplayAndTheRunPlaysBackToTheBit) {
  StartByKey();
  const int whole = WholeProps();
  Vec2 pixel;
  game::exploder* crate = PropInView(pixel);
  ASSERT_NE(crate, nullptr) << "a crate of level 1 is in view at the start";
  const game::ObjectPath path = game::PathOf(*crate->gameObject());
  host.Step(20);
  // The tap comes between frames, as the window delivers it.
  ASSERT_EQ(ObjectPicker::Press(host.engine(), pixel), crate->gameObject());
  EXPECT_TRUE(crate->isExplode);
  host.Step(10);
  ASSERT_NE(FindObjectOfType<game::cam>(), nullptr);
  gm->OnSwitchCamera();  // the high view, and back behind the car
  host.Step(30);
  gm->OnSwitchCamera();
  gm->OnSwitchCamera();
  DriveIntoBay();
  ASSERT_TRUE(host.ClickUI(host.engine().Find("InGameHud/GearSelector/ButtonP")));
  host.StepSeconds(4.2f);
  ASSERT_TRUE(gm->levelCompleted());
  EXPECT_EQ(WholeProps(), whole - 1);

  ASSERT_TRUE(ReplaySession::lastRun);
  const game::Replay run = *ReplaySession::lastRun;
  std::string gates;
  for (const ReplayTap& tap : run.taps) gates += tap.gate;
  EXPECT_EQ(gates, "SDOCCCP");  // skip, drive, the crate, the camera three times, park
  const auto tapped = std::find_if(run.taps.begin(), run.taps.end(),
                                   [](const ReplayTap& t) { return t.gate == ReplayTap::kObject; });
  ASSERT_NE(tapped, run.taps.end());
  EXPECT_EQ(tapped->object, path);
  EXPECT_TRUE(tapped->afterFrame);

  const game::ReplayPlayer* replay = PlayItAgain();
  ASSERT_NE(replay, nullptr);
  EXPECT_TRUE(replay->matches());
  EXPECT_EQ(replay->outcome(), game::ReplayOutcome::Completed);
  EXPECT_EQ(replay->score(), run.score);
  EXPECT_EQ(WholeProps(), whole - 1) << "the same crate burst";
}

// The replay's own presses drive it: the viewer's keys skip nothing and shift nothing, and a
// click on the scene reaches neither the controls nor the props.
TEST_F(ReplayTapTest, TheViewersKeysAndClicksDoNotChangeTheReplayedRun) {
  StartByKey();
  host.StepSeconds(1);
  DriveIntoBay();
  ASSERT_TRUE(host.ClickUI(host.engine().Find("InGameHud/GearSelector/ButtonP")));
  host.StepSeconds(4.2f);
  ASSERT_TRUE(gm->levelCompleted());

  ASSERT_TRUE(game::PlayLastRun());
  ASSERT_TRUE(host.StepUntil([] { return game::ReplayPlayer::instance != nullptr; }, 600));
  host.Step(5);
  host.TapKey(Key::Enter);   // would skip the flight
  host.TapKey(Key::Alpha2);  // would shift into R
  Vec2 pixel;
  if (PropInView(pixel)) {
    EXPECT_EQ(ObjectPicker::Press(host.engine(), pixel), nullptr);
  }
  EXPECT_FALSE(host.ClickUI(host.engine().Find("InGameHud/GearSelector/ButtonR")));
  ASSERT_TRUE(host.StepUntil([] { return game::ReplayPlayer::instance->ended(); }, 4000));
  EXPECT_TRUE(game::ReplayPlayer::instance->matches());
}

}  // namespace
}  // namespace leveltest
