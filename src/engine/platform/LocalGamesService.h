#pragma once
// The desktop games service: a local player profile, signing in after a short wait (it can be
// made to fail, for tests and for trying the guest path) and signed in from the start of later
// runs once the player has signed in, the best totals recorded on this
// machine and the achievements with their unlock times, kept in the data folder. Its
// leaderboard and achievements screens are GamesServiceScreen.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/GamesService.h"
#include "engine/platform/GamesServiceRecords.h"

namespace engine {

class LocalGamesService : public GamesService {
 public:
  struct Settings {
    std::string recordsPath;    // <data folder>/games-service.json
    std::string cataloguePath;  // the game's achievement names and descriptions
    double signInSeconds = 1.2;
    bool signInFails = false;
  };

  explicit LocalGamesService(Settings settings);

  void Configure(const GamesServiceConfig& config) override;
  bool IsSignedIn() const override { return signedIn_; }
  void Authenticate(std::function<void(bool)> done) override;
  void ReportScore(const std::string& leaderboardId, long long score) override;
  void ReportProgress(const std::string& achievementId, double percent) override;
  std::vector<std::string> UnlockedAchievements() const override;
  void ShowLeaderboardUI() override;
  void ShowAchievementsUI() override;
  void Poll(double now) override;

  void SetSignInFails(bool fails) { settings_.signInFails = fails; }
  bool configured() const { return configured_; }
  const GamesServiceConfig& config() const { return config_; }
  const GamesServiceRecords& records() const { return records_; }
  const std::vector<AchievementInfo>& catalogue() const { return catalogue_; }
  const std::string& playerName() const { return records_.playerName; }

  // Where the records live in a data folder.
  static std::string RecordsIn(const std::string& dataDir);

 private:
  struct PendingSignIn {
    double due = -1;  // set on the first Poll after the request
    std::function<void(bool)> done;
  };
  void Save();

  Settings settings_;
  GamesServiceConfig config_;
  bool configured_ = false;
  bool signedIn_ = false;
  GamesServiceRecords records_;
  std::vector<AchievementInfo> catalogue_;
  std::vector<PendingSignIn> pending_;
};

}  // namespace engine
