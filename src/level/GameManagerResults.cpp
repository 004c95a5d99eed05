// A completed level: unlock, score, the results screen with its count-ups, achievements,
// and the ways on from it (next, retry, menu, rating prompt, lucky boxes).
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "level/SceneLinks.h"
#include "progress/GameData.h"
#include "services/JAllCalls.h"

namespace game {

using Event = LevelFlow::Event;
using links::Entry;
using links::SetActive;
using links::Slide;

using engine::Time;
namespace tween = engine::tween;

namespace {

void SetNumber(engine::Text* text, int value) {
  if (text) text->SetText(std::to_string(value));
}

JAllCalls* Services() { return JAllCalls::instance; }

}  // namespace

// The fraction of a second is dropped before multiplying: 42.9 s with 3 stars gives 42 * 3 * 20 =
// 2520. A run under one second, or one with no stars, scores 0.
int GameManager::ScoreFor(float elapsedSeconds, int stars) {
  return static_cast<int>(std::trunc(elapsedSeconds)) * stars * 20;
}

// ---- Completion --------------------------------------------------------------------------

void GameManager::OnLevelCompleted() {
  // When the flow refuses, nothing is saved or shown, so a repeated call it turns down cannot add
  // the score to the total again.
  if (!Go(Event::complete)) return;
  // The unlock, the stars, the best and the total are saved together or not at all.
  engine::PrefsBatch completion;
  StopBeap();
  if (!flow_.replay()) UnLockNextLevel();
  // Must come before TweenLevelCompleted, which hands the animated values set here to the count-up
  // routines, and before PublishReport, which reads lastScore_.
  SetScore();
  HideAllInGameContent();
  SetActive(blackFadeCom, true);
  SetActive(LevelCompletedPanel, true);
  TweenLevelCompleted();
  SetActive(levelcleared, true);
  if (IsLastLevel(GameData::GetLevel())) {
    SetActive(levelcleared, false);
    SetActive(gamewin, true);
    SetActive(ratebyWin, true);
  }
  PublishReport();
}

void GameManager::UnLockNextLevel() {
  const int n = GameData::GetLevel();
  const int mode = GameData::GetMode();
  // Checked before the unlock below; afterwards the next level would count as unlocked and the
  // lucky boxes would not be offered. Finishing level 4 for the first time finds level 5 locked
  // and sets the flag; finishing it again leaves the flag as it was.
  if (!GameData::IsLevelUnlock(n + 1, mode)) canShowLuckyPanel = true;
  GameData::UnlockLevel(n + 1, mode, "true");
}

void GameManager::SetScore() {
  const int level = GameData::GetLevel();
  const int mode = GameData::GetMode();
  // A reference, so the 3 stars given in mode 2 are written back to GameData, where
  // TotalCountUpAndRest reads them later. The name hides the member `stars`, the list of star
  // objects on the results screen.
  int& stars = GameData::starCollected();
  if (mode == 2) stars = 3;
  const float elapsed = static_cast<float>(Time::time) - _startTime;
  const int score = ScoreFor(elapsed, stars);
  ExplainScore(elapsed, stars, mode);
  lastScore_ = score;
  // A replay is scored for display only: its stars, best and total are not stored.
  if (!flow_.replay()) {
    GameData::SetCurrentLevelStar(level, stars, mode);
    if (score >= GameData::GetLevelBest(level, mode)) GameData::SetLevelBest(score, level, mode);
    GameData::AddTotalScore(score);
  }
  animatedScore = score;
  // Read after the writes above, so a run that beats a best of 2000 with 2520 counts up to 2520.
  // On a replay these are the figures already stored.
  animatedBestScore = GameData::GetLevelBest(level, mode);
  animatedTotalScore = GameData::GetTotalScore();
}

// ---- The results screen ------------------------------------------------------------------

void GameManager::TweenLevelCompleted() {
  Slide(middleContent, 0.0f, std::nullopt, 1.5f);
  StartRoutine(CountUp(scoreTxt, scoreBorderTxt, animatedScore, 100));
  StartRoutine(CountUp(levelbestTxt, levelbestborderTxt, animatedBestScore, 120));
  StartRoutine(TotalCountUpAndRest());
}

// Counts one frame per step up to `limit`, then jumps to the final value.
engine::Routine GameManager::CountUp(engine::Text* text, engine::Text* border, int target,
                                     int limit) {
  // The wait matches the 1.5 given to the slide of middleContent. The limit then bounds the frames
  // spent counting: a target of 2520 with limit 100 shows 0 to 100 and jumps to 2520, while a
  // target of 60 is counted in full.
  co_await engine::WaitForSeconds{1.5f};
  for (int i = 0; i <= target && i <= limit; ++i) {
    co_await engine::NextFrame{};
    SetNumber(text, i);
    SetNumber(border, i);
  }
  SetNumber(text, target);
  SetNumber(border, target);
}

engine::Routine GameManager::TotalCountUpAndRest() {
  // This limit is the highest of the three, so when all the scores exceed their limits the total
  // settles last and the stars follow it.
  co_await CountUp(totalTxt, totalborderTxt, animatedTotalScore, 150);
  const int earned = GameData::starCollected();
  // The second condition keeps the index inside the list if more stars were earned than there are
  // objects to show.
  for (int i = 0; i < earned && static_cast<size_t>(i) < stars.size(); ++i) {
    SetActive(stars[i], true);
    co_await engine::WaitForSeconds{0.75f};
  }
  co_await engine::WaitForSeconds{1.0f};
  for (engine::GameObject* b : buttons) SetActive(b, true);
  Slide(bottomContent, std::nullopt, 0.0f, 1.0f);
  co_await engine::WaitForSeconds{1.2f};
  co_await engine::WaitForSeconds{1.2f};
  // Sends the running total, not the score of this level.
  SubmitScoreToLead();
  if (IsLastLevel(GameData::GetLevel())) {
    ShowAd("gameWin", 2, 2.45f);
  } else {
    ShowCBannerAd();
    Invoke("ShowBanner", 1.46f);
    ShowAd("levelCom", 0.45f, 0.85f);
    UnLockAch();
  }
}

void GameManager::SubmitScoreToLead() {
  if (JAllCalls* s = Services()) s->SubmitScore(GameData::GetTotalScore());
}

void GameManager::UnLockAch() {
  JAllCalls* s = Services();
  if (!s) return;
  const int level = GameData::GetLevel();  // still the completed level
  struct Row {
    int level, achievement;
  };
  // Pairs a completed level with an achievement number: level 8 unlocks 3, while level 5 has no
  // row and unlocks none. The vehicle check below does not depend on the level.
  static constexpr Row rows[] = {{1, 1}, {4, 2}, {8, 3}, {12, 4}, {14, 5}};
  for (const Row& r : rows)
    if (level == r.level) s->UnlockAchivments(r.achievement);
  if (GameData::IsVehicleUnlock(3)) s->UnlockAchivments(7);
}

void GameManager::DeTweenLevelCompleted() {
  Slide(middleContent, -1020.0f, std::nullopt, 1.5f);
  Slide(bottomContent, std::nullopt, -256.0f, 1.0f);
}

// ---- Buttons -----------------------------------------------------------------------------

// The results buttons act once per showing: a double click on "Next" stores one level on
// and counts one rating ask.
void GameManager::OnPlayCom() {
  if (resultsActed_) return;
  resultsActed_ = true;
  OnClick();
  DeTweenLevelCompleted();
  GameData::SetLevel(GameData::GetLevel() + 1);
  GameData::SetComeFrom("Com");
  // Within 60 seconds of startTime the press leads on to the rating prompt, the boxes or the menu.
  // Later than that, startTime is reset and the reward is shown instead: with startTime 100, a
  // press at 150 goes on and one at 170 shows the reward.
  if (static_cast<float>(Time::time) - GameData::startTime() < 60) {
    // Counting from 0, the first five presses that get here pass straight on and the sixth asks,
    // unless the player has rated or declined for good. The count rises whichever way is taken.
    if (noOfRateTimeAsk < 5 || GameData::IsRated() || GameData::IsNeverRate())
      CheckForLuckyPanelElseLoadMenu();
    else
      AskForRate();
    ++noOfRateTimeAsk;
  } else {
    GameData::startTime() = static_cast<float>(Time::time);
    if (JAllCalls* s = Services()) s->ShowExitPage2();
    tween::ScaleTo(minutesRewards, engine::TweenArgs::Scale({1, 1, 1}).Over(0.5f).Easing("linear"));
  }
}

void GameManager::AskForRate() {
  SetActive(rateNormalPanel, true);
  HideAllHouseAds();
}

void GameManager::CheckForLuckyPanelElseLoadMenu() {
  SetGauge(false, 0);  // the park is behind us; the boxes have the screen
  // The flag is set in UnLockNextLevel, so a level whose successor was already open normally goes
  // straight to the menu.
  if (!canShowLuckyPanel) {
    LoadMenu();
    return;
  }
  if (!Go(Event::showLucky)) return;
  HideAllHouseAds();
  ShowBanner();
  SwipeTheLuckyBoxes();
  Slide(luckyPanel, 0.0f, std::nullopt, 1.0f);
}

void GameManager::OnRetryCom() {
  if (resultsActed_) return;
  resultsActed_ = true;
  OnClick();
  SetActive(LevelCompletedPanel, false);
  LoadLevelAgain();
}

void GameManager::OnHomeCom() {
  if (resultsActed_) return;
  resultsActed_ = true;
  HomeFromPage();
}

// Also the back key's way out of any result page, whatever was pressed on it before.
void GameManager::HomeFromPage() {
  HideAllHouseAds();
  OnClick();
  DeTweenLevelCompleted();
  // No resultsActed_ check guards this path; LoadMenu's own request to leave is what stops a
  // second press from starting another load.
  LoadMenu();
}

void GameManager::OnRateByWin() {
  if (JAllCalls* s = Services()) s->OnRate();
}

void GameManager::OnRateNormal() {
  if (JAllCalls* s = Services()) s->OnRate();
}

void GameManager::OnNeverRate() {
  // Stored so that the rating condition in OnPlayCom lets later presses pass without asking.
  GameData::SetNeverRate();
  SetActive(rateNormalPanel, false);
  LoadMenu();
}

// Unlike OnNeverRate this stores no answer, so the prompt can come up again.
void GameManager::OnCloseRateNormal() {
  OnClick();
  SetActive(rateNormalPanel, false);
  LoadMenu();
}

}  // namespace game
