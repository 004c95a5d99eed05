/*
 * Checks the preference values found after the Splash scene loads, first in a fresh host and then
 * after a second load on top of changed values. The fixture registers the scenes and pins the
 * clock before each test, so that dates compared as text come out exact, and frees the clock
 * afterwards.
 */
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "engine/host/Host.h"
#include "engine/platform/Clock.h"
#include "engine/prefs/Prefs.h"
#include "progress/PrefSetUpManager.h"

using engine::Clock;
using engine::Prefs;

namespace {

struct PrefSetUpTest : ::testing::Test {
  void SetUp() override {
    game::RegisterScenes();
    Clock::SetFixedNow(*Clock::Parse("2026-12-23 09:30:00"));
  }
  void TearDown() override { Clock::ClearFixedNow(); }
};

TEST_F(PrefSetUpTest, AFreshStoreIsSeededWhenTheFirstSceneLoads) {
  engine::Host host;
  ASSERT_TRUE(host.LoadScene("Splash"));
  EXPECT_EQ(Prefs::GetInt("FirstTime"), 1);
  EXPECT_EQ(Prefs::GetInt("Level"), 1);
  EXPECT_EQ(Prefs::GetString("Sound"), "On");
  EXPECT_EQ(Prefs::GetString("DailyReward"), "2026-12-23 09:30:00");
  EXPECT_EQ(Prefs::GetString("RentGun"), "2026-12-23 09:30:00");
  // Each bonus falls one day after the one before: Bonus4 is three days on, 23 + 3 = 26 December,
  // at the same time of day.
  EXPECT_EQ(Prefs::GetString("Bonus2NextTime"), "2026-12-24 09:30:00");
  EXPECT_EQ(Prefs::GetString("Bonus3NextTime"), "2026-12-25 09:30:00");
  EXPECT_EQ(Prefs::GetString("Bonus4NextTime"), "2026-12-26 09:30:00");
  for (const char* key : {"videoDiamondTime", "FreeCoinsNextTime", "ChargeSubTime"})
    EXPECT_TRUE(Clock::Parse(Prefs::GetString(key)).has_value()) << key;
}

TEST_F(PrefSetUpTest, ALaterRunLeavesEveryKeyAlone) {
  engine::Host host;
  host.LoadScene("Splash");
  Prefs::SetString("Sound", "Off");
  Prefs::SetInt("Level", 7);
  // Thirteen days later, so a second seeding would show as a DailyReward dated 2027-01-05.
  Clock::SetFixedNow(*Clock::Parse("2027-01-05 10:00:00"));
  host.LoadScene("Splash");
  EXPECT_EQ(Prefs::GetString("Sound"), "Off");
  EXPECT_EQ(Prefs::GetInt("Level"), 7);
  EXPECT_EQ(Prefs::GetString("DailyReward"), "2026-12-23 09:30:00");
}

}  // namespace
