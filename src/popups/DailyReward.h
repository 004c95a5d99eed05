#pragma once
// The menu's daily reward: a panel of four day cards that pops up once per menu visit when its
// timer (a SubTimer on the same object) is due. The player claims the coins of the current day;
// the day moves on (1, 2, 3, 4, 1 ...), the timer starts its next period and a reminder is
// scheduled for 24 hours later.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
}

namespace game {

class DailyReward : public engine::Component {
 public:
  // ---- Scene-provided -----------------------------------------------------------------
  engine::GameObject* panel = nullptr;  // scale 0 hidden, 1 shown
  // Indexed by day; entries 1 to 4 are used. Each button's object may carry an
  // engine::Animator (its animation) and a child "Shine" (its shine effect), both on only for
  // the claimable day.
  std::vector<engine::Button*> claimButton;
  std::vector<engine::GameObject*> todaySymbol;

  // ---- Run-time state -----------------------------------------------------------------
  bool isLoadedPanel = false;
  bool isClaimed = false;
  bool isGain = false;
  std::string messageToVisit = "Visit daily to claim your daily rewards ";

  void GainSomethingByTime();
  void OnClaimReward(int coins);
  // Shows the coins of a claim arriving (the scene sets it): the day claimed, the balance
  // before and after.
  std::function<void(int day, int before, int after)> showCoinsArriving;
  void ClaimedNow();
  void AnimateToUP();
  // A press on the dimmed claim button of `day`: a day still to come says when it opens.
  void OnDimmedClaim(int day);
  void OnClaimed() {}
  void GetCurrentDayValue() {}

  static int GetDay();
  static void SetDay(int day);
  // What a press on the dimmed button of `day` tells the player while `claimable` is the day
  // the panel offers: when that day opens, or nothing for a day already claimed.
  static std::string DimmedClaimReason(int day, int claimable);

  void SetDailyRewardPanel();
  void LoadRewardPanel();
  void UnLoadRewardPanel();

  ENGINE_NAMED_METHODS(DailyReward, ENGINE_NAMED(DailyReward, GainSomethingByTime),
                       ENGINE_NAMED(DailyReward, ClaimedNow),
                       ENGINE_NAMED(DailyReward, AnimateToUP))

 private:
  engine::Routine ClaimAfterASecond();
  void AdvanceDay();  // the saved part of a claim: the day and the timer
  void AfterClaim();  // what a claim shows and schedules once it is saved
  void SetHighlight(int day, bool on);

  int claimableDay_ = 0;  // the day the panel offered when it came up
  std::string lastHint_;  // and when it was shown, so that tapping again does not queue it
  double lastHintTime_ = 0;
};

}  // namespace game
