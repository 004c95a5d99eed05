#pragma once
// The games service: player sign-in, leaderboards and achievements. The game reaches it only
// through its adapter; a phone build installs the platform's own service here, the desktop
// build a local one (LocalGamesService). Answers arrive on the main thread, from Poll.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What the client asks of the service when it is configured.
struct GamesServiceConfig {
  bool requestEmail = false;
  bool requestServerAuthCode = false;
  bool forceRefreshToken = false;
  bool requestIdToken = false;
  bool debugLogging = false;
};

class GamesService {
 public:
  virtual ~GamesService() = default;

  virtual void Configure(const GamesServiceConfig& config) = 0;
  virtual bool IsSignedIn() const = 0;
  // Signs the local player in; `done(true)` on success, `done(false)` on failure, later.
  virtual void Authenticate(std::function<void(bool)> done) = 0;
  // Fire and forget: the service keeps the best score and the unlock time itself.
  virtual void ReportScore(const std::string& leaderboardId, long long score) = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
  // Ids of the achievements this player has unlocked.
  virtual std::vector<std::string> UnlockedAchievements() const = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void ShowAchievementsUI() = 0;
  // Delivers the answers that are due; `now` is unscaled seconds.
  virtual void Poll(double now) = 0;

  static void Install(std::shared_ptr<GamesService> service);
  // The installed service, or null (callers then skip the service).
  static GamesService* Installed();
};

}  // namespace engine
