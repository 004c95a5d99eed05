#include "popups/DailyReward.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Toast.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "frontend/Menu.h"
#include "progress/GameData.h"
#include "services/JNotification.h"

namespace game {

namespace {

void ScalePanel(engine::GameObject* panel, float scale) {
  engine::TweenArgs a;
  a.x = a.y = a.z = scale;
  a.time = 0.25f;
  a.delay = 0.12f;
  a.easetype = "easeInCirc";
  a.isLocal = true;
  engine::tween::ScaleTo(panel, std::move(a));
}

}  // namespace

// A stored day outside the cycle (a damaged store) is day 1, so a day can always be claimed.
int DailyReward::GetDay() {
  const int day = engine::Prefs::GetInt("GameDay", 1);
  return day >= 1 && day <= 4 ? day : 1;
}

// Wraps the cycle: claiming day 4 passes 5, which is stored as 1.
void DailyReward::SetDay(int day) { engine::Prefs::SetInt("GameDay", day <= 4 ? day : 1); }

void DailyReward::GainSomethingByTime() {
  // The timer may repeat its message while it stays due; only the first one sets up the panel.
  if (isLoadedPanel) return;
  isGain = true;
  isLoadedPanel = true;
  SetDailyRewardPanel();
  LoadRewardPanel();
}

void DailyReward::SetHighlight(int day, bool on) {
  if (day < 0 || day >= static_cast<int>(claimButton.size()) || !claimButton[day]) return;
  engine::Button* button = claimButton[day];
  button->SetInteractable(on);
  if (auto* anim = button->gameObject()->GetComponent<engine::Animator>()) anim->SetEnabled(on);
  for (engine::Transform* child : button->transform().children())
    if (child->gameObject()->name() == "Shine") child->gameObject()->SetActive(on);
  if (day < static_cast<int>(todaySymbol.size()) && todaySymbol[day])
    todaySymbol[day]->SetActive(on);
}

void DailyReward::SetDailyRewardPanel() {
  // Dims all cards first, so one lit earlier cannot stay pressable beside the current day.
  for (size_t i = 0; i < claimButton.size(); ++i) SetHighlight(static_cast<int>(i), false);
  claimableDay_ = GetDay();
  SetHighlight(claimableDay_, true);
}

std::string DailyReward::DimmedClaimReason(int day, int claimable) {
  // With day 2 on offer, day 3 gives 1 and reads "tomorrow", while day 4 gives 2 and reads "in 2
  // days".
  const int daysToGo = day - claimable;
  if (daysToGo <= 0) return "";  // its card already reads CLAIMED
  if (daysToGo == 1) return "Come back tomorrow";
  return "Come back in " + std::to_string(daysToGo) + " days";
}

void DailyReward::OnDimmedClaim(int day) {
  // A claim advances the stored day but not claimableDay_, so after claiming day 2 a press on day
  // 3 still says "tomorrow". Zero means the panel has not been set up yet, and the stored day is
  // used.
  const std::string reason = DimmedClaimReason(day, claimableDay_ ? claimableDay_ : GetDay());
  if (reason.empty()) return;
  const double now = engine::Time::unscaledTime;
  // Only the same text within one toast's duration is dropped; a different hint goes out at once.
  if (reason == lastHint_ && now - lastHintTime_ < engine::Toast::kShortSeconds) return;
  lastHint_ = reason;
  lastHintTime_ = now;
  if (JNotification* n = JNotification::instance) n->ToastMessage(reason);
}

void DailyReward::LoadRewardPanel() {
  if (!panel) return;
  panel->SetActive(true);
  ScalePanel(panel, 1);
}

void DailyReward::UnLoadRewardPanel() {
  if (panel) ScalePanel(panel, 0);
}

// The day moves on only together with its coins: one transaction holds the day, the next due
// time and the balance, so a game killed mid-claim has either paid and moved on or neither.
// The reminder is written after.
void DailyReward::OnClaimReward(int coins) {
  const bool advances = !isClaimed;
  const int day = GetDay(), before = GameData::GetCoins();
  {
    engine::PrefsBatch claim;
    if (advances) AdvanceDay();
    GameData::AddCoins(coins);  // every press pays, also one that no longer advances the day
  }
  if (advances) AfterClaim();
  if (Menu* m = Menu::instance) m->OnClaimDailyReward();
  if (showCoinsArriving) showCoinsArriving(day, before, GameData::GetCoins());
}

void DailyReward::ClaimedNow() {
  if (isClaimed) return;
  AdvanceDay();
  AfterClaim();
}

void DailyReward::AdvanceDay() {
  isClaimed = true;
  SetDay(GetDay() + 1);
  gameObject()->SendMessage("StartNextTime", engine::SendMessageOptions::DontRequireReceiver);
}

void DailyReward::AfterClaim() {
  isGain = false;
  if (Menu* m = Menu::instance) m->OnClaimDailyReward();
  JNotification::ScheduleReminder(24, 0, 0, "Today Reward",
                                  "Today Reward is available Tap to play and claim", "game_reward");
  UnLoadRewardPanel();
}

void DailyReward::AnimateToUP() { StartRoutine(ClaimAfterASecond()); }

engine::Routine DailyReward::ClaimAfterASecond() {
  co_await engine::WaitForSeconds{1.0f};
  ClaimedNow();
}

}  // namespace game
