/*
 * Keeps the player's sign-in, scores and achievements in one records object, loaded at
 * construction and written back when a sign-in, score or unlock is recorded. Authenticate only
 * queues a request; Poll gives it a due time and answers it once that has passed. The answer is a
 * success only if Configure has been called by then. Scores and unlocks reported while signed out
 * are dropped, not kept for later.
 */
#include "engine/platform/LocalGamesService.h"

#include <cctype>
#include <cstdlib>

#include "engine/platform/Clock.h"
#include "engine/platform/GamesServiceScreen.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The desktop account's name stands for the player's profile name.
std::string DefaultPlayerName() {
  const char* user = std::getenv("USER");
  // The name is not empty from here on, which the change of its first letter relies on: "driver"
  // becomes "Driver".
  std::string name = user && *user ? user : "Player";
  if (name == "root") name = "Player";
  if (name.size() > 24) name.resize(24);
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

LocalGamesService::LocalGamesService(Settings settings) : settings_(std::move(settings)) {
  records_ = GamesServiceRecords::Load(settings_.recordsPath);
  if (records_.playerName.empty()) records_.playerName = DefaultPlayerName();
  catalogue_ = LoadAchievementCatalogue(settings_.cataloguePath);
  // A sign-in saved by an earlier run counts at once, without a new Authenticate, unless sign-in
  // is set to fail.
  signedIn_ = records_.signedIn && !settings_.signInFails;
}

std::string LocalGamesService::RecordsIn(const std::string& dataDir) {
  return dataDir + "/games-service.json";
}

void LocalGamesService::Configure(const GamesServiceConfig& config) {
  config_ = config;
  configured_ = true;
  if (config.debugLogging) Log::Line("games service: configured for " + records_.playerName);
}

void LocalGamesService::Authenticate(std::function<void(bool)> done) {
  // -1 means no due time yet, as the time arrives only with Poll.
  pending_.push_back({-1, std::move(done)});
}

void LocalGamesService::Poll(double now) {
  if (pending_.empty()) return;
  std::vector<std::function<void(bool)>> answers;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // With the default wait of 1.2 s, a request first seen at 10.0 falls due at 11.2.
    if (it->due < 0) it->due = now + settings_.signInSeconds;
    if (now < it->due) {
      ++it;
      continue;
    }
    // Answers are collected here and called after the loop, since a callback may call Authenticate
    // and change pending_ while it is being walked.
    answers.push_back(std::move(it->done));
    it = pending_.erase(it);
  }
  for (auto& answer : answers) {
    // Judged at the answer, so SetSignInFails still has effect during the wait. A failure does not
    // undo an earlier sign-in.
    const bool ok = configured_ && !settings_.signInFails;
    if (ok && !records_.signedIn) {
      records_.signedIn = true;
      Save();
    }
    if (ok) signedIn_ = true;
    Log::Line(ok ? "games service: signed in as " + records_.playerName
                 : "games service: sign-in failed");
    if (answer) answer(ok);
  }
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, long long score) {
  if (!signedIn_) return;
  records_.Record(leaderboardId, {records_.playerName, score, Clock::Format(Clock::Now())});
  Save();
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent) {
  // Partial progress is not stored: 99 does nothing, 100 unlocks. A repeated report keeps the
  // first unlock time.
  if (!signedIn_ || percent < 100 || records_.unlocked.contains(achievementId)) return;
  records_.unlocked[achievementId] = Clock::Format(Clock::Now());
  Save();
}

std::vector<std::string> LocalGamesService::UnlockedAchievements() const {
  std::vector<std::string> ids;
  for (const auto& [id, when] : records_.unlocked) ids.push_back(id);
  return ids;
}

void LocalGamesService::ShowLeaderboardUI() { GamesServiceScreen::Get().ShowLeaderboard(*this); }
void LocalGamesService::ShowAchievementsUI() { GamesServiceScreen::Get().ShowAchievements(*this); }

void LocalGamesService::Save() {
  // An empty path keeps the records in memory only. A failed write is logged, and play goes on
  // with the records in memory.
  if (settings_.recordsPath.empty()) return;
  if (!records_.Save(settings_.recordsPath))
    Log::Line("games service: cannot write " + settings_.recordsPath);
}

}  // namespace engine
