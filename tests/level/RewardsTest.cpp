// The continue offer, the timed reward and the lucky boxes.
#include <array>
#include <map>

#include "LevelRig.h"
#include "props/exploder.h"

namespace leveltest {
namespace {

// Drives the three ways to gain something outside normal play. Rewards for a video take two steps,
// a request that notes in rewardFor what is owed and a callback that pays it, so the tests call
// both by hand.
struct RewardsTest : LevelTest {
  FakeServices services;

  // Plays until the countdown has run out and the continue offer is open.
  void RunOutOfTime() {
    Build();
    Play();
    // Shortens the countdown so that 3.1 s is just past its end. A failed ASSERT here leaves this
    // helper only, and the calling test goes on.
    gm->levelTime = 3;
    host.StepSeconds(3.1f);
    ASSERT_TRUE(gm->saveMePanel->activeSelf());
  }
  void AddBreakableBoxes() {
    host.Build([this] {
      // The empty slot 0 lets the index equal the reward number, as in luckyBoxes and rewardNo.
      // Call this after Build, which makes the boxes.
      gm->exploder = {nullptr};
      for (int i = 1; i <= 3; ++i) {
        auto* box = gm->luckyBoxes[i]->AddComponent<game::exploder>();
        box->rewardNo = i;
        gm->exploder.push_back(box);
      }
    });
  }
};

TEST_F(RewardsTest, TheCoinContinueRefusesAt199AndLeavesZeroAt200) {
  services.Install();
  GameData::SetCoins(199);
  RunOutOfTime();
  gm->OnUseCoinsToContinue();
  EXPECT_EQ(GameData::GetCoins(), 199);
  EXPECT_TRUE(gm->saveMePanel->activeSelf());
  EXPECT_EQ(services.toasts, (std::vector<std::string>{"Not Enough Coins"}));
  // The refused offer is still open, so the same panel is pressed again with exactly the price of
  // 200 in hand. That pins the limit from both sides: 199 is refused untouched, 200 is accepted
  // and leaves 0.
  GameData::SetCoins(200);
  gm->OnUseCoinsToContinue();
  EXPECT_EQ(GameData::GetCoins(), 0);
  EXPECT_FALSE(gm->saveMePanel->activeSelf());
  EXPECT_FALSE(gm->isPageThere());
  EXPECT_EQ(gm->levelTime, 60);
  EXPECT_EQ(timer->color(), Color::white);
  EXPECT_TRUE(gm->steeringLeft->activeSelf());
  EXPECT_EQ(gm->outcome(), "playing");
}

TEST_F(RewardsTest, AfterAContinueTheOfferReopensSixtySecondsLaterWithoutTheBeep) {
  GameData::SetCoins(500);
  RunOutOfTime();
  gm->OnUseCoinsToContinue();
  // The continue puts 60 s on the clock, so the offer is still closed at 59.5 s and open at 60.5
  // s.
  host.StepSeconds(59.5f);
  EXPECT_FALSE(gm->saveMePanel->activeSelf());
  host.StepSeconds(1);
  EXPECT_TRUE(gm->saveMePanel->activeSelf());
  EXPECT_EQ(SpawnCount("BeapSound"), 5);  // the first run's five, none after the continue
}

TEST_F(RewardsTest, AWatchedVideoContinuesOnceAndARepeatedCallbackPaysNothing) {
  services.Install();
  RunOutOfTime();
  gm->OnCallBackVideo();  // nothing pending yet
  EXPECT_TRUE(gm->saveMePanel->activeSelf());
  // The request sets rewardFor to "Time"; the callback grants the continue and empties it. A
  // further callback finds nothing owed, which is what keeps one video from paying twice.
  gm->OnWatchToContinue();
  EXPECT_EQ(services.Count("GiveRewards"), 1);
  EXPECT_EQ(gm->rewardFor, "Time");
  gm->OnCallBackVideo();
  EXPECT_FALSE(gm->saveMePanel->activeSelf());
  EXPECT_EQ(gm->levelTime, 60);
  EXPECT_EQ(gm->rewardFor, "");
  const int coins = GameData::GetCoins();
  gm->OnCallBackVideo();
  EXPECT_EQ(GameData::GetCoins(), coins);
}

TEST_F(RewardsTest, TheTimedRewardPaysAHundredAtOnceOrTwoHundredForAVideo) {
  services.Install();
  Build();
  gm->OnClaim10Min();
  EXPECT_EQ(GameData::GetCoins(), 100);
  host.StepSeconds(2);
  EXPECT_EQ(gm->minutesRewards->transform().localScale().x, 0);
  Unload();
  Build();
  // Asking for the video pays nothing yet, so the coins stay at the 100 from the first half, which
  // outlived Unload. The callback then adds 200 and makes 300.
  gm->XCoinsClaim();
  EXPECT_EQ(GameData::GetCoins(), 100);
  EXPECT_EQ(gm->rewardFor, "XCoins");
  gm->OnCallBackVideo();
  EXPECT_EQ(GameData::GetCoins(), 300);
  EXPECT_EQ(services.toasts, (std::vector<std::string>{"Successfully get coins"}));
  host.StepSeconds(2);
  EXPECT_EQ(gm->minutesRewards->transform().localScale().x, 0);
}

// Each way of taking the reward, then every other tap on the still-visible panel.
TEST_F(RewardsTest, TheTimedRewardPaysOncePerShowingHoweverOftenItIsTapped) {
  services.Install();
  const struct {
    const char* first;
    int paid;
  } cases[] = {{"claim", 100}, {"video", 200}};
  for (const auto& c : cases) {
    // Coins go back to zero and a new level is built, so the sum at the end is what this one
    // showing paid. The three rounds below mix all the buttons, so a claim after a video, or a
    // video after a claim, must add nothing.
    GameData::SetCoins(0);
    Build();
    if (std::string(c.first) == "claim") {
      gm->OnClaim10Min();
    } else {
      gm->XCoinsClaim();
      gm->OnCallBackVideo();
    }
    for (int i = 0; i < 3; ++i) {
      gm->OnClaim10Min();
      gm->XCoinsClaim();
      gm->OnCallBackVideo();
    }
    EXPECT_EQ(GameData::GetCoins(), c.paid) << c.first;
    Unload();
  }
}

// A video that was not watched to the end pays nothing and leaves the coins to claim.
TEST_F(RewardsTest, AnUnfinishedVideoLeavesTheHundredToClaim) {
  services.Install();
  Build();
  gm->XCoinsClaim();
  // No callback came in between, so the request alone must not use up the showing.
  gm->OnClaim10Min();
  EXPECT_EQ(GameData::GetCoins(), 100);
}

TEST(LuckyOrder, TheSixOrdersOfTheTable) {
  const std::array<std::array<int, 3>, 6> expected{{
      {0, 1, 2},
      {1, 0, 2},
      {2, 1, 0},
      {2, 0, 1},
      {0, 2, 1},
      {1, 2, 0},
  }};
  // The argument runs from 1 to 6 while the table starts at 0. The six rows are all the orders
  // three boxes can have, for example 4 gives {2, 0, 1}.
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(GameManager::LuckyOrder(r), expected[r - 1]) << r;
}

TEST_F(RewardsTest, TheShuffleGivesEachOfTheSixOrdersAboutEquallyOften) {
  Build();
  const std::array<Vec3, 3> p = {gm->luckyBoxes[1]->transform().localPosition(),
                                 gm->luckyBoxes[2]->transform().localPosition(),
                                 gm->luckyBoxes[3]->transform().localPosition()};
  std::map<std::array<float, 3>, int> seen;
  const int draws = 6000;
  for (int i = 0; i < draws; ++i) {
    // The boxes return to their first places before each draw. Otherwise shuffles would build on
    // one another, and the mixing could hide an uneven choice.
    for (int b = 0; b < 3; ++b) gm->luckyBoxes[b + 1]->transform().SetLocalPosition(p[b]);
    gm->SwipeTheLuckyBoxes();
    std::array<float, 3> xs{};
    for (int b = 0; b < 3; ++b) xs[b] = gm->luckyBoxes[b + 1]->transform().localPosition().x;
    // The three x positions serve as the key for an order, so the boxes must start at different x
    // values; if they didn't, fewer than six keys would turn up.
    ++seen[xs];
  }
  ASSERT_EQ(seen.size(), 6u);
  // Chi-square with 5 degrees of freedom; 20.5 is the 0.1 % level.
  double chi = 0;
  // Each order is expected 6000 / 6 = 1000 times. A count of 1050 adds 50 × 50 / 1000 = 2.5 to the
  // sum.
  for (const auto& [order, n] : seen) chi += (n - draws / 6.0) * (n - draws / 6.0) / (draws / 6.0);
  EXPECT_LT(chi, 20.5);
}

TEST_F(RewardsTest, PickingBoxThreeRevealsAllThreeAtStepsOf055Seconds) {
  Build();
  AddBreakableBoxes();
  const double tap = Time::time;
  gm->exploder[3]->OnMouseDown();
  // -1 marks a box not yet seen open, and slot 0 is unused. The condition below notes the first
  // moment each reward is active, so the times are only as fine as a frame.
  std::array<double, 4> revealedAt{-1, -1, -1, -1};
  host.StepUntil(
      [&] {
        for (int i = 1; i <= 3; ++i)
          if (revealedAt[i] < 0 && gm->rewardNo[i]->activeSelf()) revealedAt[i] = Time::time - tap;
        return gm->textForBetterThenNExtTime->text() == "Better Luck Next Time";
      },
      1000);
  const double done = Time::time - tap;
  // Each wait ends in the first frame past it, so every step may come up to a frame late.
  const double frame = host.dt();
  EXPECT_EQ(revealedAt[3], 0);  // the tapped box shows its reward at once
  // Two steps of 0.55 s give 1.10 for box 1, and a third gives 1.65 for box 2. The tolerance
  // widens with each wait because late frames add up along the chain.
  EXPECT_NEAR(revealedAt[1], 1.10 + frame, 2 * frame);
  EXPECT_NEAR(revealedAt[2], 1.65 + frame, 3 * frame);
  EXPECT_NEAR(done, 3.2 + 2 * frame, 5 * frame);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(gm->exploder[i]->isExplode);
}

TEST_F(RewardsTest, TappingABoxTwiceRewardsOnce) {
  Build();
  AddBreakableBoxes();
  gm->exploder[1]->OnMouseDown();
  // Hidden by hand, so that a second tap which revealed the reward again would be noticed.
  gm->rewardNo[1]->SetActive(false);
  gm->exploder[1]->OnMouseDown();
  EXPECT_FALSE(gm->rewardNo[1]->activeSelf());
  EXPECT_EQ(gm->luckyNo, 1);
}

TEST_F(RewardsTest, ALuckyPickHidesTheOtherBoxesAndMovesItsBoxToTheMiddle) {
  Build();
  AddBreakableBoxes();
  host.Build([this] { gm->luckyBtns = {Panel("Claim")}; });
  // Gives the move a target that can be checked. The other boxes vanish in the same call as the
  // tap, while the chosen one needs frames to arrive.
  gm->middlePos->transform().SetLocalPosition({0, 40, 0});
  gm->exploder[2]->OnMouseDown();
  EXPECT_TRUE(gm->rewardNo[2]->activeSelf());
  EXPECT_FALSE(gm->luckyBoxes[1]->activeSelf());
  EXPECT_FALSE(gm->luckyBoxes[3]->activeSelf());
  EXPECT_TRUE(gm->luckyBtns[0]->activeSelf());
  host.StepSeconds(1.5f);
  EXPECT_NEAR(gm->luckyBoxes[2]->transform().localPosition().y, 40, 1e-3);
}

}  // namespace
}  // namespace leveltest
