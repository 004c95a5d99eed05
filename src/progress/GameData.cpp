/*
 * Keeps the player's progress and settings in the preference store, under fixed keys or keys built
 * from level, mode, vehicle or index numbers. Saved values are not cached here: getters ask the
 * store again and supply the default for a missing key. The start time and stars of the current
 * run live only in memory and are made anew on first use after a reset.
 */
#include "progress/GameData.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

namespace game {

using engine::Prefs;

namespace {
// Only the exact text "true" counts; a missing key or any other text is false.
bool IsTrue(const std::string& key) { return Prefs::GetString(key, "") == "true"; }

struct RunValues {
  float startTime = static_cast<float>(engine::Time::time);
  int starCollected = 0;
};
// Created on first use, so startTime is the moment somebody first asks, not the moment of the
// reset: reset at 40 and first asked at 42, it reads 42.
std::optional<RunValues>& Run() {
  static std::optional<RunValues> run;
  if (!run) run.emplace();
  return run;
}
}  // namespace

int GameData::GetCoins() { return Prefs::GetInt("Coins", 0); }
void GameData::SetCoins(int coins) { Prefs::SetInt("Coins", coins); }
// A negative amount subtracts; the only limits are those of int.
void GameData::AddCoins(int amount) { SetCoins(SaturatingAdd(GetCoins(), amount)); }
int GameData::GetTotalScore() { return Prefs::GetInt("TotalScore", 0); }
void GameData::SetTotalScore(int totalScore) { Prefs::SetInt("TotalScore", totalScore); }
void GameData::AddTotalScore(int score) { SetTotalScore(SaturatingAdd(GetTotalScore(), score)); }

int GameData::SaturatingAdd(int a, int b) {
  // Widened before adding, since int overflow is undefined: INT_MAX + 1 is held exactly here and
  // then clamped back to INT_MAX.
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
int GameData::GetMode() { return Prefs::GetInt("Mode", 1); }
void GameData::SetMode(int modeVal) { Prefs::SetInt("Mode", modeVal); }

int GameData::GetLevel() {
  const int level = Prefs::GetInt("Level", 0);
  // A missing or stored 0 means level 1; other numbers pass through unchecked.
  return level == 0 ? 1 : level;
}
void GameData::SetLevel(int no) { Prefs::SetInt("Level", no); }

int GameData::GetVehicleNo() {
  // A number the garage does not have (a hand-edited or old save) plays the first vehicle.
  const int vehicle = Prefs::GetInt("Vehicle", 0);
  return vehicle >= 1 && vehicle <= kVehicleCount ? vehicle : 1;
}
void GameData::SetVehicleNo(int no) { Prefs::SetInt("Vehicle", no); }

int GameData::SteeringPos() {
  const int pos = Prefs::GetInt("SteeringPos", 0);
  // 0 stands for no choice yet and reads as -1, so storing 0 has the same effect as never
  // choosing.
  return pos == 0 ? -1 : pos;
}
void GameData::ChangeSteeringTo(int val) { Prefs::SetInt("SteeringPos", val); }
bool GameData::GuideLinesOn() { return Prefs::GetInt("GuideLines", 1) != 0; }
void GameData::SetGuideLines(bool on) { Prefs::SetInt("GuideLines", on ? 1 : 0); }

bool GameData::IsNeverRate() { return IsTrue("IsNeverRate"); }
void GameData::SetNeverRate() { Prefs::SetString("IsNeverRate", "true"); }
bool GameData::IsRated() { return IsTrue("IsRated"); }
void GameData::SetIsRated() { Prefs::SetString("IsRated", "true"); }
std::string GameData::GetComeFrom() { return Prefs::GetString("ComeFrom", ""); }
void GameData::SetComeFrom(const std::string& val) { Prefs::SetString("ComeFrom", val); }

std::string GameData::LevelBestKey(int level, int mode) {
  // Level 3 of mode 2 gives "LevelBest3OffMode2". This spelling differs from the "OfMode" of the
  // keys below and is part of existing saves; changing it would lose the stored bests.
  return "LevelBest" + std::to_string(level) + "OffMode" + std::to_string(mode);
}
std::string GameData::LevelStarKey(int levelNo, int mode) {
  return "CurrentLevelStar" + std::to_string(levelNo) + "OfMode" + std::to_string(mode);
}
std::string GameData::LevelUnlockKey(int levelNo, int mode) {
  return "IsLevelUnlock" + std::to_string(levelNo) + "OfMode" + std::to_string(mode);
}
std::string GameData::VehicleUnlockKey(int vehicleNo) {
  return "IsVehicleUnlock" + std::to_string(vehicleNo) + "InApp";
}
std::string GameData::WatchVideoKey(int ofIndex) {
  return "WatchNTypeOf" + std::to_string(ofIndex);
}

int GameData::GetLevelBest(int level, int mode) {
  return Prefs::GetInt(LevelBestKey(level, mode), 0);
}
// The value comes first here but second in SetCurrentLevelStar; all are ints, so swapped arguments
// still compile. Both overwrite what is stored, even with a lower value.
void GameData::SetLevelBest(int levelBest, int level, int mode) {
  Prefs::SetInt(LevelBestKey(level, mode), levelBest);
}
int GameData::GetCurrentLevelStar(int levelNo, int mode) {
  return Prefs::GetInt(LevelStarKey(levelNo, mode), 0);
}
void GameData::SetCurrentLevelStar(int levelNo, int noOfStar, int mode) {
  Prefs::SetInt(LevelStarKey(levelNo, mode), noOfStar);
}

bool GameData::IsLevelUnlock(int levelNo, int mode) {
  // The first level is open in any mode without a stored key, so UnlockLevel cannot lock it.
  return levelNo <= 1 || IsTrue(LevelUnlockKey(levelNo, mode));
}
void GameData::UnlockLevel(int levelNo, int mode, const std::string& lockStat) {
  // Any text other than "true" locks the level again.
  Prefs::SetString(LevelUnlockKey(levelNo, mode), lockStat);
}
bool GameData::IsVehicleUnlock(int vehicleNo) {
  return vehicleNo <= 1 || IsTrue(VehicleUnlockKey(vehicleNo));
}
void GameData::UnLockVehicle(int vehicleNo, const std::string& lockStat) {
  Prefs::SetString(VehicleUnlockKey(vehicleNo), lockStat);
}
int GameData::AlreadyWatchVideo(int ofIndex) { return Prefs::GetInt(WatchVideoKey(ofIndex), 0); }
void GameData::SetAlreadyWatchVideo(int ofIndex, int count) {
  Prefs::SetInt(WatchVideoKey(ofIndex), count);
}

// The reference points into the current run values and dangles after ResetRunValues, so fetch it
// again rather than keep it.
float& GameData::startTime() { return Run()->startTime; }
int& GameData::starCollected() { return Run()->starCollected; }
void GameData::ResetRunValues() { Run().reset(); }

}  // namespace game
