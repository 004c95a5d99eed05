/*
 * Signs the player in to the platform's games service and passes scores, achievements and requests
 * for its screens on to it. Sign-in takes two passes through SignIn: the first configures the
 * service and waits, the second authenticates. The answer is delivered by the polling in Update
 * and goes to JAllCalls as success or failure. The installed service is looked up on each use, and
 * without one the calls do nothing, answer empty or false, or report a failed sign-in.
 */
#include "services/JGameServices.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/host/RunReport.h"
#include "engine/platform/GamesService.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"

namespace game {

void JGameServices::OnDestroy() {
  // A newer component may have taken over instance in its Awake; destroying the older one must not
  // clear it.
  if (instance == this) instance = nullptr;
}

void JGameServices::Update() {
  // The service's answers (a finished sign-in) are delivered here, on the main thread.
  if (auto* service = engine::GamesService::Installed()) service->Poll(engine::Time::unscaledTime);
}

bool JGameServices::IsConnected() {
  const auto* service = engine::GamesService::Installed();
  return service && service->IsSignedIn();
}

void JGameServices::Initialize() {
  auto* service = engine::GamesService::Installed();
  if (!service) return;
  engine::GamesServiceConfig config;
  config.requestEmail = true;
  config.requestServerAuthCode = true;
  config.forceRefreshToken = false;
  config.requestIdToken = true;
  config.debugLogging = true;
  service->Configure(config);
}

void JGameServices::Start() {
  // "Sign in" pressed before the services had started.
  if (JAllCalls::instance && JAllCalls::instance->TakePendingSignIn()) SignIn();
}

void JGameServices::SignIn() {
  if (!isInitialize) {
    // Set before the wait, so that the delayed SignIn goes on to Authenticate instead of
    // scheduling itself again.
    isInitialize = true;
    Initialize();
    StartRoutine(SignInAfterRealtime(1.0f));
    return;
  }
  auto* service = engine::GamesService::Installed();
  if (!service) {
    if (JAllCalls::instance) JAllCalls::instance->CallBackSignInFailed();
    return;
  }
  // A failed attempt pays nothing; the screen says so, and the player may try again.
  service->Authenticate([](bool ok) {
    // The answer comes later, so the facade is looked up now and may be gone.
    if (!JAllCalls::instance) return;
    if (ok)
      JAllCalls::instance->CallBackSignInGoogle();
    else
      JAllCalls::instance->CallBackSignInFailed();
  });
}

// Real time: a sign-in from the free-coins page of a paused level goes on.
engine::Routine JGameServices::SignInAfterRealtime(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  SignIn();
}

void JGameServices::SubmitScore(int score) {
  // IsConnected is false without a service, so the pointer below needs no check of its own.
  if (!IsConnected()) return;
  engine::GamesService::Installed()->ReportScore(JAds::googleLeaderBoardAndroidID,
                                                 static_cast<long long>(score));
}

void JGameServices::UnlockAchivements(int Ach_Index) {
  // Indexes outside the list, and those without an id, are not achievements.
  const int count = static_cast<int>(JAds::googleAchievementIDs.size());
  // With eight ids, index 7 passes and index 8 is refused.
  if (!IsConnected() || Ach_Index < 0 || Ach_Index >= count) return;
  const std::string& id = JAds::googleAchievementIDs[Ach_Index];
  if (id.empty()) return;
  engine::GamesService::Installed()->ReportProgress(id, 100.0);
}

std::vector<int> JGameServices::UnlockedIndexes() {
  std::vector<int> indexes;
  const auto* service = engine::GamesService::Installed();
  if (!service) return indexes;
  const auto unlocked = service->UnlockedAchievements();
  // Positions in the id list are returned, in rising order: for the ids "", "a", "b" with only "b"
  // unlocked, the result is 2.
  for (int i = 0; i < static_cast<int>(JAds::googleAchievementIDs.size()); ++i)
    if (const std::string& id = JAds::googleAchievementIDs[i];
        !id.empty() && std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end())
      indexes.push_back(i);
  return indexes;
}

void JGameServices::Report() {
  const auto* service = engine::GamesService::Installed();
  engine::RunReport::Set("signedIn", service && service->IsSignedIn());
  engine::RunReport::Set("achievements", UnlockedIndexes());
}

void JGameServices::ShowLeaderBoard() {
  if (auto* service = engine::GamesService::Installed()) service->ShowLeaderboardUI();
}

void JGameServices::ShowAchivements() {
  if (auto* service = engine::GamesService::Installed()) service->ShowAchievementsUI();
}

}  // namespace game
