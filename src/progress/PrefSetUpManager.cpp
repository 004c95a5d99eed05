/*
 * Fills the preference store with starting values behind one guard, the integer under FirstTime,
 * so a second call from another scene changes nothing. Awake just forwards to the static set-up,
 * which needs no component instance.
 */
#include "progress/PrefSetUpManager.h"

#include <initializer_list>

#include "engine/platform/Clock.h"
#include "engine/prefs/Prefs.h"

namespace game {

using engine::Clock;
using engine::Prefs;

namespace {
constexpr int kHour = 3600;

// Every key of the group gets "now" (read afresh per group) plus the offset.
void WriteDateGroup(std::initializer_list<const char*> keys, int offsetSeconds) {
  // The time is formatted once, so the keys of one group hold exactly the same text.
  const std::string when = Clock::Format(Clock::AddSeconds(Clock::Now(), offsetSeconds));
  for (const char* key : keys) Prefs::SetString(key, when);
}
}  // namespace

void PrefSetUpManager::Awake() { SetUpStore(); }

void PrefSetUpManager::SetUpStore() {
  if (Prefs::GetInt("FirstTime", 0) > 0) return;
  Prefs::SetInt("FirstTime", 1);
  Prefs::SetInt("Level", 1);
  WriteDateGroup(
      {"videoDiamondTime", "videoMovesTime", "RateTime", "CurrentLiveTime", "FreeLootNextTime",
       "DailyReward", "TrainingNextTime", "FreePowerNextTime", "FreeCoinsNextTime",
       "FreeGemsNextTime", "DailyChallengeNextTime", "Bonus1NextTime", "ChargeSubTime", "RentGun"},
      0);
  // Offsets are in seconds: 24 * 3600 = 86400, one day after the set-up.
  WriteDateGroup({"Bonus2NextTime"}, 24 * kHour);
  WriteDateGroup({"Bonus3NextTime"}, 48 * kHour);
  WriteDateGroup({"Bonus4NextTime"}, 72 * kHour);
  Prefs::SetString("Sound", "On");
}

}  // namespace game
