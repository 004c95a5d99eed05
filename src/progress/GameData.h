#pragma once
// The player's saved progress: class-level accessors over the preference store, and the two
// values that last for one run (startTime, starCollected).
#include <string>

#include "progress/GameCounts.h"

namespace game {

class GameData {
 public:
  static int GetCoins();
  static void SetCoins(int coins);
  // Adds (or with a negative amount takes) coins, stopping at the integer limits instead of
  // wrapping around.
  static void AddCoins(int amount);
  static int GetTotalScore();
  static void SetTotalScore(int totalScore);
  static void AddTotalScore(int score);  // saturating like AddCoins
  // a + b held at the integer limits.
  static int SaturatingAdd(int a, int b);
  static int GetMode();
  static void SetMode(int modeVal);
  static int GetLevel();
  static void SetLevel(int no);
  static int GetVehicleNo();
  static void SetVehicleNo(int no);
  static int SteeringPos();
  static void ChangeSteeringTo(int val);
  // The reverse guide lines on the ground while in R: on unless the player switched them off.
  static bool GuideLinesOn();
  static void SetGuideLines(bool on);
  static bool IsNeverRate();
  static void SetNeverRate();
  static bool IsRated();
  static void SetIsRated();
  static std::string GetComeFrom();
  static void SetComeFrom(const std::string& val);
  static int GetLevelBest(int level, int mode);
  static void SetLevelBest(int levelBest, int level, int mode);
  static int GetCurrentLevelStar(int levelNo, int mode);
  static void SetCurrentLevelStar(int levelNo, int noOfStar, int mode);
  static bool IsLevelUnlock(int levelNo, int mode);
  static void UnlockLevel(int levelNo, int mode, const std::string& lockStat);
  static bool IsVehicleUnlock(int vehicleNo);
  static void UnLockVehicle(int vehicleNo, const std::string& lockStat);
  static int AlreadyWatchVideo(int ofIndex);
  static void SetAlreadyWatchVideo(int ofIndex, int count);

  // Process-wide values of one run, created on first use.
  static float& startTime();
  static int& starCollected();
  // Forgets the run values (a new run in tests).
  static void ResetRunValues();

  // Composed keys.
  static std::string LevelBestKey(int level, int mode);
  static std::string LevelStarKey(int levelNo, int mode);
  static std::string LevelUnlockKey(int levelNo, int mode);
  static std::string VehicleUnlockKey(int vehicleNo);
  static std::string WatchVideoKey(int ofIndex);
};

}  // namespace game
