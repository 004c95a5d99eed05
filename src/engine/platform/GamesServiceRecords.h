#pragma once
// What the local games service keeps in the data folder: the player's profile, the best totals
// recorded on this machine and the achievements with their unlock times.
#include <map>
#include <string>
#include <vector>

namespace engine {

struct LeaderboardEntry {
  std::string player;
  long long score = 0;
  std::string when;  // "YYYY-MM-DD HH:MM:SS"
};

struct AchievementInfo {
  std::string id;
  std::string name;
  std::string description;
};

struct GamesServiceRecords {
  static constexpr size_t kMaxEntries = 10;

  std::string playerName;
  // The player signed in on this machine before: like a phone's games service, later runs are
  // signed in from the start.
  bool signedIn = false;
  std::map<std::string, std::vector<LeaderboardEntry>> boards;  // best first, at most kMaxEntries
  std::map<std::string, std::string> unlocked;                  // achievement id -> when

  // Keeps `score` among the best of the board; the player's own best replaces a worse one.
  void Record(const std::string& board, const LeaderboardEntry& entry);

  // A missing file gives empty records; an unusable one is kept beside with a time stamp (never
  // written over), the player is told, and the records start empty.
  static GamesServiceRecords Load(const std::string& path);
  bool Save(const std::string& path) const;
};

// The achievements the game has, in index order, from the service's catalogue file.
std::vector<AchievementInfo> LoadAchievementCatalogue(const std::string& path);

}  // namespace engine
