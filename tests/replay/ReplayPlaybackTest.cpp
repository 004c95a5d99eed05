// REPLAY on a result page, as a player uses it: the scene is built again and the run plays
// back (the level flow at its replay places), slowed by "Slow motion", hurried to its end by
// the back key, and it ends on the run's page again, which stores nothing and can replay the
// run once more.
#include "ReplayRig.h"
#include "content/ScreenContent.h"
#include "engine/render/Screen.h"

namespace leveltest {
namespace {

using State = game::LevelFlow::State;

struct ReplayPlaybackTest : ReplayRig {
  // Level 1 parked, the results counted up.
  void ParkAndShowResults() {
    StartByKey();
    DriveIntoBay();
    ASSERT_TRUE(host.ClickUI(host.engine().Find("InGameHud/GearSelector/ButtonP")));
    host.StepSeconds(4.2f);
    ASSERT_TRUE(gm->levelCompleted());
    host.StepSeconds(6);
  }
  bool ClickReplay() { return host.ClickUI(host.engine().Find("Replay")); }
  // REPLAY clicked: the scene is built again, with the replay playing.
  bool ReplayStarted() {
    return host.StepUntil(
        [] {
          return game::ReplayPlayer::instance && GameManager::instance &&
                 GameManager::instance->flow().replayPlaying();
        },
        600);
  }
  State At() const { return GameManager::instance->flow().state(); }
};

TEST_F(ReplayPlaybackTest, ReplayPlaysTheRunSlowedOrSkippedAndEndsOnItsPageStoringNothing) {
  ParkAndShowResults();
  const int total = GameData::GetTotalScore(), best = GameData::GetLevelBest(1, 1);
  const int coins = GameData::GetCoins();
  ASSERT_TRUE(ClickReplay());
  EXPECT_EQ(At(), State::leaving);
  ASSERT_TRUE(ReplayStarted());
  EXPECT_EQ(At(), State::replaying);
  EXPECT_FALSE(host.IsReachable(host.engine().Find("InGameHud/PauseButton")))
      << "the viewer cannot pause or drive the recorded run";

  ASSERT_TRUE(host.ClickUI(host.engine().Find("ReplayOverlay/SlowMotion")));
  EXPECT_EQ(At(), State::replaySlow);
  EXPECT_EQ(game::ReplayPlayer::instance->speed(), game::ReplayPlayer::kSlowMotion);
  host.Step(40);
  ASSERT_TRUE(host.ClickUI(host.engine().Find("ReplayOverlay/SlowMotion")));
  EXPECT_EQ(At(), State::replaying);
  host.Step(20);
  host.TapKey(Key::Escape);  // skips to the end, and does not leave the level
  EXPECT_EQ(At(), State::replaySkip);
  EXPECT_TRUE(game::ReplayPlayer::instance->hurrying());
  ASSERT_TRUE(host.StepUntil([] { return game::ReplayPlayer::instance->ended(); }, 4000));
  EXPECT_TRUE(game::ReplayPlayer::instance->matches());

  // The run's page again: a replay's, which stored nothing.
  EXPECT_EQ(GameManager::instance->flow().place(),
            (game::LevelFlow::Place{State::completed, State::replaying}));
  EXPECT_TRUE(GameManager::instance->levelCompleted());
  EXPECT_FALSE(host.engine().Find("ReplayOverlay"));
  host.StepSeconds(6);
  EXPECT_EQ(GameData::GetTotalScore(), total);
  EXPECT_EQ(GameData::GetLevelBest(1, 1), best);
  EXPECT_EQ(GameData::GetCoins(), coins);

  // And from there the same run once more.
  ASSERT_TRUE(ClickReplay());
  ASSERT_TRUE(ReplayStarted());
  ASSERT_TRUE(host.StepUntil([] { return game::ReplayPlayer::instance->ended(); }, 4000));
  EXPECT_TRUE(game::ReplayPlayer::instance->matches());
}

// The Skip button hurries it as the back key does.
TEST_F(ReplayPlaybackTest, SkipHurriesTheReplayToItsEnd) {
  ParkAndShowResults();
  ASSERT_TRUE(ClickReplay());
  ASSERT_TRUE(ReplayStarted());
  ASSERT_TRUE(host.ClickUI(host.engine().Find("ReplayOverlay/Skip")));
  EXPECT_EQ(At(), State::replaySkip);
  ASSERT_TRUE(host.StepUntil([] { return game::ReplayPlayer::instance->ended(); }, 4000));
  EXPECT_EQ(At(), State::completed);
}

// The strip that names the replay and its two buttons side by side, none over another, at
// the usual shape and a squarer one.
TEST_F(ReplayPlaybackTest, OverlayStripAndButtonsLieClearOfEachOther) {
  ParkAndShowResults();
  ASSERT_TRUE(ClickReplay());
  ASSERT_TRUE(ReplayStarted());
  for (const engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{1024, 768}}) {
    engine::Screen::width = static_cast<int>(size.x);
    engine::Screen::height = static_cast<int>(size.y);
    host.Step(2);
    std::vector<engine::Rect> rects;
    for (const char* name : {"Strip", "SlowMotion", "Skip"}) {
      const engine::GameObject* o = host.engine().Find(std::string("ReplayOverlay/") + name);
      ASSERT_TRUE(o) << name;
      rects.push_back(testsupport::Shrunk(o->GetComponent<engine::RectTransform>()->WorldRect()));
    }
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(testsupport::Overlap(rects[i], rects[j]))
            << "pieces " << i << " and " << j << " at " << size.x << " x " << size.y;
  }
  engine::Screen::Reset();
}

}  // namespace
}  // namespace leveltest
