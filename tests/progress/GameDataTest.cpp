/*
 * Checks the player's progress as it is kept in the preferences: defaults, key names, flags,
 * unlocks, scores and coins. The tests write either through GameData or straight into the store
 * and then read through the other side, so both the stored form and its reading are fixed. Some
 * values are corrected on reading, such as a vehicle number out of range. The stars of a run are
 * not read from the store; they live in a value that has to be reset by hand.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "progress/GameData.h"

using engine::Prefs;
using game::GameData;

namespace {

struct GameDataTest : ::testing::Test {
  // An empty store in memory for each test, so no test sees another's keys.
  void SetUp() override { Prefs::OpenInMemory(); }
};

TEST_F(GameDataTest, AFreshStoreReadsTheDefaults) {
  EXPECT_EQ(GameData::GetMode(), 1);
  EXPECT_EQ(GameData::GetLevel(), 1);
  EXPECT_EQ(GameData::GetVehicleNo(), 1);
  EXPECT_EQ(GameData::SteeringPos(), -1);
  EXPECT_EQ(GameData::GetCoins(), 0);
  EXPECT_EQ(GameData::GetTotalScore(), 0);
  EXPECT_EQ(GameData::GetComeFrom(), "");
  EXPECT_FALSE(GameData::IsRated());
  EXPECT_FALSE(GameData::IsNeverRate());
  for (int mode : {1, 2}) {
    EXPECT_TRUE(GameData::IsLevelUnlock(1, mode));
    EXPECT_FALSE(GameData::IsLevelUnlock(2, mode));
  }
  // Numbers below 1 count as unlocked as well, although nothing is stored for them.
  EXPECT_TRUE(GameData::IsLevelUnlock(0, 1));
  EXPECT_TRUE(GameData::IsLevelUnlock(-3, 2));
  EXPECT_TRUE(GameData::IsVehicleUnlock(1));
  EXPECT_FALSE(GameData::IsVehicleUnlock(2));
}

// Zero reads as "not set" for the level, the vehicle and the steering, but not for the mode, where
// it is returned as it is. Steering 0 therefore reads as -1, the same as on a fresh store.
TEST_F(GameDataTest, StoredZerosReadAsTheirSpecialValues) {
  Prefs::SetInt("Level", 0);
  Prefs::SetInt("Vehicle", 0);
  Prefs::SetInt("Mode", 0);
  Prefs::SetInt("SteeringPos", 0);
  EXPECT_EQ(GameData::GetLevel(), 1);
  EXPECT_EQ(GameData::GetVehicleNo(), 1);
  EXPECT_EQ(GameData::GetMode(), 0);
  EXPECT_EQ(GameData::SteeringPos(), -1);
  GameData::ChangeSteeringTo(1);
  EXPECT_EQ(GameData::SteeringPos(), 1);
}

// Progress is saved under these texts, so a changed letter would make existing saves read as
// locked or empty. The uneven spelling, such as "OffMode" beside "OfMode", is part of the key.
TEST_F(GameDataTest, ComposedKeysAreExact) {
  struct Case {
    std::string key, expected;
  } cases[] = {
      {GameData::LevelUnlockKey(12, 2), "IsLevelUnlock12OfMode2"},
      {GameData::LevelBestKey(3, 1), "LevelBest3OffMode1"},
      {GameData::LevelStarKey(16, 2), "CurrentLevelStar16OfMode2"},
      {GameData::VehicleUnlockKey(4), "IsVehicleUnlock4InApp"},
      {GameData::WatchVideoKey(7), "WatchNTypeOf7"},
      {GameData::LevelUnlockKey(-1, 1), "IsLevelUnlock-1OfMode1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);
}

TEST_F(GameDataTest, UnlockingTouchesOnlyItsOwnKey) {
  GameData::UnlockLevel(5, 2, "true");
  EXPECT_EQ(Prefs::GetString("IsLevelUnlock5OfMode2"), "true");
  EXPECT_TRUE(GameData::IsLevelUnlock(5, 2));
  EXPECT_FALSE(GameData::IsLevelUnlock(5, 1));
  EXPECT_FALSE(GameData::IsLevelUnlock(4, 2));
  GameData::UnLockVehicle(4, "true");
  EXPECT_EQ(Prefs::GetString("IsVehicleUnlock4InApp"), "true");
  EXPECT_TRUE(GameData::IsVehicleUnlock(4));
  // Storing any text other than "true" locks the vehicle again; unlocking is not one-way.
  GameData::UnLockVehicle(4, "false");
  EXPECT_FALSE(GameData::IsVehicleUnlock(4));
}

TEST_F(GameDataTest, OnlyTheExactTextTrueIsASetFlag) {
  // The comparison is exact: a capital letter or a trailing space is enough to read as unset.
  for (const char* text : {"True", "1", "", "false", "true ", "TRUE"}) {
    Prefs::SetString("IsRated", text);
    Prefs::SetString("IsLevelUnlock3OfMode1", text);
    EXPECT_FALSE(GameData::IsRated()) << text;
    EXPECT_FALSE(GameData::IsLevelUnlock(3, 1)) << text;
  }
  GameData::SetIsRated();
  GameData::SetNeverRate();
  EXPECT_TRUE(GameData::IsRated());
  EXPECT_TRUE(GameData::IsNeverRate());
}

// The setters overwrite without comparing, so a caller that wants to keep the higher value must
// check before it stores.
TEST_F(GameDataTest, StarsAreReplacedEvenWhenLower) {
  GameData::SetCurrentLevelStar(2, 3, 1);
  GameData::SetCurrentLevelStar(2, 1, 1);
  EXPECT_EQ(GameData::GetCurrentLevelStar(2, 1), 1);
  GameData::SetLevelBest(900, 2, 1);
  GameData::SetLevelBest(100, 2, 1);
  EXPECT_EQ(GameData::GetLevelBest(2, 1), 100);  // the caller decides what a new best is
}

TEST_F(GameDataTest, RunValuesStartAtTheGameClockAndZero) {
  GameData::ResetRunValues();
  EXPECT_EQ(GameData::starCollected(), 0);
  // The function returns a reference, so a run writes to the value directly; ResetRunValues puts
  // it back to 0.
  GameData::starCollected() = 2;
  EXPECT_EQ(GameData::starCollected(), 2);
  GameData::ResetRunValues();
  EXPECT_EQ(GameData::starCollected(), 0);
}

}  // namespace

namespace {

// Sums stop at the ends of the int range and do not wrap: 2147483600 + 100 would be 2147483700 and
// is held at 2147483647. Zero is no limit, so 100 - 200 gives -100. The lowest int is written as
// -2147483647 - 1 because 2147483648 does not fit an int.
TEST_F(GameDataTest, CoinsAndScoresStopAtTheIntegerLimits) {
  struct Case {
    int start, add, result;
  } cases[] = {{2147483647, 10, 2147483647},
               {2147483600, 100, 2147483647},
               {100, -200, -100},
               {-2147483647 - 1, -10, -2147483647 - 1},
               {20, 10, 30}};
  for (const Case& c : cases) {
    GameData::SetCoins(c.start);
    GameData::AddCoins(c.add);
    EXPECT_EQ(GameData::GetCoins(), c.result) << c.start << " + " << c.add;
    GameData::SetTotalScore(c.start);
    GameData::AddTotalScore(c.add);
    EXPECT_EQ(GameData::GetTotalScore(), c.result) << c.start << " + " << c.add;
  }
}

TEST_F(GameDataTest, AStoredVehicleTheGarageLacksPlaysTheFirst) {
  // Numbers outside 1 to 12 read as vehicle 1. 13 is the first one too high, and the accepted list
  // below ends at 12.
  for (const int stored : {999, 13, -1, -2147483647 - 1, 0}) {
    Prefs::SetInt("Vehicle", stored);
    EXPECT_EQ(GameData::GetVehicleNo(), 1) << stored;
  }
  for (const int stored : {1, 7, 12}) {
    Prefs::SetInt("Vehicle", stored);
    EXPECT_EQ(GameData::GetVehicleNo(), stored);
  }
}

}  // namespace
