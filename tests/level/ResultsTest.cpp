// Scoring, unlocks, the results screen and the ways on from it.
#include "LevelRig.h"

namespace leveltest {
namespace {

// Completes a built level at a chosen elapsed time and leaves the results for the test to read.
// The fake services stay out of the game until a test calls Install, so tests that don't call it
// also show that completing a level works without them.
struct ResultsTest : LevelTest {
  FakeServices services;

  // Plays the stored level and completes it `seconds` after the countdown started, with
  // `stars` picked up.
  void CompleteAfter(float seconds, int stars) {
    Build();
    Play();
    GameData::starCollected() = stars;
    // Measured from the countdown's own start and not from now, so any time Play has already used
    // counts towards the elapsed seconds.
    const float due = gm->_startTime + seconds;
    // The small tolerance absorbs rounding between the float due time and the clock, which could
    // otherwise cost one more frame. The last frame can still end a little late, so a time such as
    // 30.9 s leaves room: with a 0.02 s frame on top it still counts as 30.
    host.StepUntil([due] { return Time::time >= due - 1e-4; }, 100000);
    gm->OnLevelCompleted();
  }
  // The results screen plays out: count-ups, stars, buttons, ads.
  void FinishAnimation() { host.StepSeconds(12); }
};

// The time is cut to whole seconds, not rounded: 42.7 s with three stars gives 42 × 3 × 20 = 2520.
// A zero factor makes the whole score zero, either from no stars (59.99 s) or from less than a
// full second (0.5 s with three stars).
TEST(Score, WholeElapsedSecondsTimesStarsTimesTwenty) {
  struct Case {
    float elapsed;
    int stars, score;
  } cases[] = {{30.9f, 2, 1200}, {42.7f, 3, 2520}, {30, 1, 600}, {59.99f, 0, 0}, {0.5f, 3, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(GameManager::ScoreFor(c.elapsed, c.stars), c.score) << c.elapsed << " " << c.stars;
}

// The results say what each star was for (a star picked up, or given on the road set) and
// how the score was made.
TEST(Score, TheResultsExplainEachStarAndTheSum) {
  // The arguments are the star's index from 0, the number of stars earned and the mode. In mode 1
  // an index below the count was picked up, so with two stars index 2 is missed.
  EXPECT_EQ(GameManager::StarReason(0, 2, 1), "Picked up");
  EXPECT_EQ(GameManager::StarReason(1, 2, 1), "Picked up");
  EXPECT_EQ(GameManager::StarReason(2, 2, 1), "Missed");
  EXPECT_EQ(GameManager::StarReason(2, 3, 2), "Road level: given");
  EXPECT_EQ(GameManager::ScoreRule(42.7f, 3), "42 s \u00d7 3 stars \u00d7 20 = 2520");
  EXPECT_EQ(GameManager::ScoreRule(30.2f, 1), "30 s \u00d7 1 star \u00d7 20 = 600");
}

TEST_F(ResultsTest, AFirstCompletionScoresSavesAndUnlocksTheNextLevel) {
  GameData::SetLevel(3);
  // 30 whole seconds × 2 stars × 20 = 1200. With no earlier result stored, the same number becomes
  // the level's best and the total, and opening level 4 for the first time sets canShowLuckyPanel.
  CompleteAfter(30.9f, 2);
  EXPECT_EQ(gm->lastScore(), 1200);
  EXPECT_EQ(GameData::GetLevelBest(3, 1), 1200);
  EXPECT_EQ(GameData::GetCurrentLevelStar(3, 1), 2);
  EXPECT_EQ(GameData::GetTotalScore(), 1200);
  EXPECT_TRUE(GameData::IsLevelUnlock(4, 1));
  EXPECT_TRUE(gm->canShowLuckyPanel);
  EXPECT_EQ(RunReport::fields()["score"], 1200);
  EXPECT_EQ(RunReport::fields()["starCollected"], 2);
}

TEST_F(ResultsTest, ALowerScoreKeepsTheBestButReplacesTheStars) {
  GameData::SetLevel(3);
  // The setters don't share an argument order: the best takes score, level, mode, while the stars
  // take level, stars, mode.
  GameData::SetLevelBest(1200, 3, 1);
  GameData::SetCurrentLevelStar(3, 2, 1);
  GameData::SetTotalScore(1200);
  GameData::UnlockLevel(4, 1, "true");
  // 30 × 1 × 20 = 600 is below the best of 1200, so the best stays. The total still grows by the
  // new score, 1200 + 600 = 1800, and the stars follow the latest run even when that means fewer.
  CompleteAfter(30.3f, 1);
  EXPECT_EQ(gm->lastScore(), 600);
  EXPECT_EQ(GameData::GetLevelBest(3, 1), 1200);
  EXPECT_EQ(GameData::GetCurrentLevelStar(3, 1), 1);
  EXPECT_EQ(GameData::GetTotalScore(), 1800);
  EXPECT_FALSE(gm->canShowLuckyPanel);  // level 4 was open already
  // Read before another frame runs, so these are the end values of the count-ups and not numbers
  // on their way there.
  EXPECT_EQ(gm->animatedBestScore, 1200);
  EXPECT_EQ(gm->animatedTotalScore, 1800);
}

TEST_F(ResultsTest, TheCompletionIsSavedInOneTransaction) {
  GameData::SetLevel(3);
  GameData::SetTotalScore(100);
  Build();
  Play();
  GameData::starCollected() = 2;
  host.StepSeconds(31);
  // Taken after the play and just before the completion, so commits made while building or playing
  // don't enter the difference. CompleteAfter would leave no place to read it.
  const int before = engine::Prefs::commitCount();
  gm->OnLevelCompleted();
  EXPECT_EQ(engine::Prefs::commitCount(), before + 1);  // unlock, stars, best and total at once
  EXPECT_TRUE(GameData::IsLevelUnlock(4, 1));
  EXPECT_EQ(GameData::GetCurrentLevelStar(3, 1), 2);
  EXPECT_GT(GameData::GetTotalScore(), 100);
}

TEST_F(ResultsTest, ModeTwoAlwaysCountsThreeStars) {
  GameData::SetMode(2);
  GameData::SetLevel(5);
  // No star is picked up, yet mode 2 stores and scores three: 10 × 3 × 20 = 600.
  CompleteAfter(10.2f, 0);
  EXPECT_EQ(GameData::GetCurrentLevelStar(5, 2), 3);
  EXPECT_EQ(gm->lastScore(), 10 * 3 * 20);
}

TEST_F(ResultsTest, TheCountUpsEndOnTheFinalValuesAndTheEarnedStarsShowInTurn) {
  GameData::SetLevel(3);
  GameData::SetTotalScore(5000);
  CompleteAfter(30.9f, 2);
  host.StepSeconds(1.0f);
  EXPECT_EQ(gm->scoreTxt->text(), "");  // counting starts 1.5 s in
  host.StepSeconds(1.0f);
  EXPECT_NE(gm->scoreTxt->text(), "");
  // Counting that starts at 1.5 s and takes at most 150 frames, or 3 s, is over by 4.5 s; this
  // step ends at 5 s.
  host.StepSeconds(3.0f);  // one frame per step up to 150, at 50 frames a second
  EXPECT_EQ(gm->scoreTxt->text(), "1200");
  EXPECT_EQ(gm->levelbestTxt->text(), "1200");
  EXPECT_EQ(gm->totalTxt->text(), "6200");
  FinishAnimation();
  EXPECT_TRUE(stars[0]->activeSelf());
  EXPECT_TRUE(stars[1]->activeSelf());
  EXPECT_FALSE(stars[2]->activeSelf());
}

TEST_F(ResultsTest, ANoStarScoreShowsZeroAndNoStar) {
  GameData::SetLevel(2);
  CompleteAfter(20, 0);
  FinishAnimation();
  EXPECT_EQ(gm->scoreTxt->text(), "0");
  for (GameObject* s : stars) EXPECT_FALSE(s->activeSelf());
}

TEST_F(ResultsTest, AchievementsByCompletedLevel) {
  struct Case {
    int level;
    std::vector<int> achievements;
  } cases[] = {
      {1, {1}}, {4, {2}}, {8, {3}}, {10, {}}, {12, {4}}, {14, {5}}, {2, {}}, {16, {}},
  };
  for (const Case& c : cases) {
    // Each case starts from fresh preferences and an empty call record, so scores and achievements
    // of the case before can't show up in this one.
    Prefs::OpenInMemory();
    services.Clear();
    services.Install();
    GameData::SetLevel(c.level);
    CompleteAfter(5, 1);
    FinishAnimation();
    EXPECT_EQ(services.achievements, c.achievements) << "level " << c.level;
    Unload();
  }
}

TEST_F(ResultsTest, VehicleThreeUnlockedAddsAchievementSeven) {
  services.Install();
  GameData::UnLockVehicle(3, "true");
  // No level is stored, so level 1 is played and brings its own achievement ahead of the 7 for the
  // vehicle. The submitted score is 5 × 1 × 20 = 100.
  CompleteAfter(5, 1);
  FinishAnimation();
  EXPECT_EQ(services.achievements, (std::vector<int>{1, 7}));
  EXPECT_EQ(services.Count("SubmitScore 100"), 1);
  EXPECT_EQ(services.Count("ShowAdAt levelCom"), 1);
}

TEST_F(ResultsTest, AFinalLevelShowsTheWinTitleAndAsksForTheWinAd) {
  services.Install();
  GameData::SetLevel(16);
  Build();
  // The panels go on the manager that Build has just made and must be there before the completion,
  // which is why the steps of CompleteAfter are written out here.
  host.Build([this] {
    gm->levelcleared = Panel("Cleared");
    gm->gamewin = Panel("GameWin");
    gm->ratebyWin = Panel("RateByWin");
  });
  Play();
  GameData::starCollected() = 1;
  host.StepSeconds(3);
  gm->OnLevelCompleted();
  FinishAnimation();
  EXPECT_FALSE(gm->levelcleared->activeSelf());
  EXPECT_TRUE(gm->gamewin->activeSelf());
  EXPECT_TRUE(gm->ratebyWin->activeSelf());
  EXPECT_EQ(services.Count("ShowAdAt gameWin"), 1);
  EXPECT_TRUE(services.achievements.empty());
}

TEST_F(ResultsTest, NextStoresTheFollowingLevelAndOpensTheLuckyBoxesOnAFirstUnlock) {
  GameData::SetLevel(3);
  CompleteAfter(5, 1);
  FinishAnimation();
  // Starts the panel off to the side, so reaching x = 0 shows that OnPlayCom slid it in.
  gm->luckyPanel->transform().SetLocalPosition({1500, 0, 0});
  GameData::startTime() = static_cast<float>(Time::time);  // the timed reward was just offered
  gm->OnPlayCom();
  EXPECT_EQ(GameData::GetLevel(), 4);
  EXPECT_EQ(GameData::GetComeFrom(), "Com");
  host.StepSeconds(1.5f);
  EXPECT_NEAR(gm->luckyPanel->transform().localPosition().x, 0, 1e-3);
  EXPECT_EQ(host.engine().activeSceneName(), "");  // no scene load yet
}

TEST_F(ResultsTest, TheRatingPromptOpensOnTheSixthQuickNext) {
  // The counter is static and outlives Unload, so every press can use a new level with the prompt
  // closed again. Presses 1 to 5 leave it closed, 6 and 7 open it.
  for (int press = 1; press <= 7; ++press) {
    Build();
    GameData::startTime() = static_cast<float>(Time::time);
    gm->OnPlayCom();
    EXPECT_EQ(gm->rateNormalPanel->activeSelf(), press >= 6) << "press " << press;
    Unload();
  }
  EXPECT_EQ(GameManager::noOfRateTimeAsk, 7);
}

TEST_F(ResultsTest, RatingThroughTheStoreKeepsThePromptComingButTheSavedAnswersStopIt) {
  services.Install();
  // Five asks count as made, so the next press is the sixth.
  GameManager::noOfRateTimeAsk = 5;
  for (int round = 0; round < 2; ++round) {
    Build();
    GameData::startTime() = static_cast<float>(Time::time);
    gm->OnPlayCom();
    EXPECT_TRUE(gm->rateNormalPanel->activeSelf()) << "round " << round;
    gm->OnRateNormal();
    EXPECT_TRUE(gm->rateNormalPanel->activeSelf());
    Unload();
  }
  EXPECT_EQ(services.Count("OnRate"), 2);
  // The count is past six by now, so it is the saved answer that keeps the prompt closed.
  // Preferences are opened afresh so that each answer is tested alone.
  for (void (*answer)() : {&GameData::SetIsRated, &GameData::SetNeverRate}) {
    Prefs::OpenInMemory();
    answer();
    Build();
    GameData::startTime() = static_cast<float>(Time::time);
    gm->OnPlayCom();
    EXPECT_FALSE(gm->rateNormalPanel->activeSelf());
    Unload();
  }
}

TEST_F(ResultsTest, NeverRateIsStoredAndLeavesForTheMenu) {
  SceneManager::Register("Menu", [] {});
  Build();
  gm->rateNormalPanel->SetActive(true);
  gm->OnNeverRate();
  EXPECT_TRUE(GameData::IsNeverRate());
  EXPECT_FALSE(gm->rateNormalPanel->activeSelf());
  host.StepSeconds(5);
  EXPECT_EQ(host.engine().activeSceneName(), "Menu");
}

TEST_F(ResultsTest, NextAMinuteAfterTheLastOfferOpensTheTimedReward) {
  services.Install();
  Build();
  // One second past the minute. The offer then renews its own start time, and Next stops there
  // without adding to the rating count.
  host.StepSeconds(61);
  gm->OnPlayCom();
  EXPECT_EQ(services.Count("ShowExitPage2"), 1);
  EXPECT_NEAR(GameData::startTime(), Time::time, 1e-3);
  host.StepSeconds(0.6f);
  EXPECT_EQ(gm->minutesRewards->transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(GameManager::noOfRateTimeAsk, 0);
}

TEST_F(ResultsTest, HomeAndRetryLeaveThroughTheLoadingBar) {
  SceneManager::Register("Menu", [] {});
  SceneManager::Register("InGame", [] {});
  Build();
  gm->OnHomeCom();
  EXPECT_TRUE(gm->loadingPanel->activeSelf());
  host.StepSeconds(5);
  EXPECT_EQ(host.engine().activeSceneName(), "Menu");
  Build();
  gm->OnRetryCom();
  host.StepSeconds(5);
  EXPECT_EQ(host.engine().activeSceneName(), "InGame");
}

}  // namespace
}  // namespace leveltest
