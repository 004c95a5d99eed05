// The games-service adapter: configuring on the first sign-in, reports only when signed in,
// achievement indexes past the list ignored, and what a failed sign-in does (nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/GamesServiceRecords.h"
#include "engine/platform/Log.h"
#include "progress/GameData.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"
#include "services/JGameServices.h"

using game::JGameServices;

namespace {

// Records each call and holds sign-in callbacks until Poll, so a test can look at the state
// between the request and its answer. The succeed flag picks the answer for all waiting requests.
struct FakeGamesService : engine::GamesService {
  int configured = 0, authentications = 0;
  bool signedIn = false, succeed = true;
  std::vector<std::string> reports;
  std::vector<std::function<void(bool)>> waiting;

  void Configure(const engine::GamesServiceConfig& c) override {
    ++configured;
    EXPECT_TRUE(c.requestEmail && c.requestServerAuthCode && c.requestIdToken &&
                !c.forceRefreshToken);
  }
  bool IsSignedIn() const override { return signedIn; }
  void Authenticate(std::function<void(bool)> done) override {
    ++authentications;
    waiting.push_back(std::move(done));
  }
  void ReportScore(const std::string& board, long long score) override {
    reports.push_back(board + "=" + std::to_string(score));
  }
  void ReportProgress(const std::string& id, double percent) override {
    // The cast drops any fraction, so a full unlock is recorded as "a4@100".
    reports.push_back(id + "@" + std::to_string(static_cast<int>(percent)));
  }
  std::vector<std::string> UnlockedAchievements() const override { return {"a1", "a4", "other"}; }
  void ShowLeaderboardUI() override {}
  void ShowAchievementsUI() override {}
  void Poll(double) override {
    // The list is moved out before any callback runs. A callback that calls Authenticate again
    // then adds to the emptied list, not to the one being walked, and gets its answer at the next
    // Poll.
    auto answers = std::move(waiting);
    waiting.clear();
    for (auto& a : answers) {
      // Set before the callback, so that IsSignedIn already agrees with the answer it receives. A
      // failed attempt does not sign out a player who was signed in.
      signedIn = signedIn || succeed;
      a(succeed);
    }
  }
};

struct JGameServicesTest : ::testing::Test {
  engine::Host host;
  std::shared_ptr<FakeGamesService> service = std::make_shared<FakeGamesService>();
  JGameServices* games = nullptr;
  game::JAllCalls* facade = nullptr;

  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::GamesService::Install(service);
    game::JAds::googleLeaderBoardAndroidID = "board";
    // Eight entries, indexes 0 to 7: the first five have ids and the last three are empty, which
    // gives tests both empty and out-of-range indexes.
    game::JAds::googleAchievementIDs = {"a0", "a1", "a2", "a3", "a4", "", "", ""};
    host.Build([&] {
      auto* o = engine::GameObject::Create("adsParents");
      facade = o->AddComponent<game::JAllCalls>();
      games = engine::GameObject::Create("GameServices", o)->AddComponent<JGameServices>();
    });
    host.Step();
    // Zeroed after the startup step, so the balance a test reads later is just what the sign-in
    // paid.
    game::GameData::SetCoins(0);
  }
  void TearDown() override { engine::GamesService::Install(nullptr); }
};

TEST_F(JGameServicesTest, TheFirstSignInConfiguresAndAuthenticatesOneSecondLater) {
  facade->SignInGoogle();
  EXPECT_TRUE(games->isInitialize);
  EXPECT_EQ(service->configured, 1);
  // Configuring happens within the call, but authenticating waits: nothing at 0.9 seconds, one
  // request by 1.1.
  EXPECT_EQ(service->authentications, 0);
  host.StepSeconds(0.9f);
  EXPECT_EQ(service->authentications, 0);
  host.StepSeconds(0.2f);
  EXPECT_EQ(service->authentications, 1);
  // One more step gives Poll its chance to answer the held request.
  host.Step();
  EXPECT_TRUE(facade->IsConnectedWithGoogle());
  EXPECT_EQ(game::GameData::GetCoins(), 250) << "the sign-in credit";

  facade->SignInGoogle();  // configured already: straight to the service
  EXPECT_EQ(service->authentications, 2);
  EXPECT_EQ(service->configured, 1);
}

// The free-coins page of a paused level: the game clock stands still, the retry does not.
TEST_F(JGameServicesTest, TheFirstSignInGoesOnWhileTheGameIsPaused) {
  engine::Time::timeScale = 0;
  facade->SignInGoogle();
  // With timeScale at 0 a wait on game time would never end, so the request counted below shows
  // that the delay runs on unscaled time.
  host.StepSeconds(1.1f);
  EXPECT_EQ(service->authentications, 1);
  host.Step();
  EXPECT_TRUE(facade->IsConnectedWithGoogle());
  // The scale is static and would stop the clock for later tests. The checks above are EXPECTs, so
  // a failed one still lets this line run.
  engine::Time::timeScale = 1;
}

TEST_F(JGameServicesTest, AFailedSignInPaysNothing) {
  service->succeed = false;
  facade->SignInGoogle();
  host.StepSeconds(1.2f);
  // The request did go out, so the unpaid coins come from the failed answer and not from a sign-in
  // that never started.
  EXPECT_EQ(service->authentications, 1);
  EXPECT_FALSE(facade->IsConnectedWithGoogle());
  EXPECT_EQ(game::GameData::GetCoins(), 0);
  EXPECT_FALSE(game::JAllCalls::IsSignInGoogleCreditGet());
}

TEST_F(JGameServicesTest, ReportsGoOutOnlyWhenSignedInAndOnlyForTheFiveAchievements) {
  facade->SubmitScore(500);
  facade->UnlockAchivments(1);
  EXPECT_TRUE(service->reports.empty());
  // Set directly, without a sign-in, so no credit or delay takes part. The two earlier reports
  // were dropped, not queued: 500 appears once below and a1 not at all.
  service->signedIn = true;
  facade->SubmitScore(500);
  // Index 4 gives "a4"; 5, 6 and 7 have empty ids; 8 is past the eight entries and -1 is before
  // them. Only the first is reported.
  for (int n : {4, 5, 6, 7, 8, -1}) facade->UnlockAchivments(n);
  EXPECT_EQ(service->reports, (std::vector<std::string>{"board=500", "a4@100"}));
}

// The shipped ids and the service's catalogue: every index the level results pass (levels 1,
// 4, 8, 12 and 14 give 1 to 5, vehicle 3 gives 7) has an id, a name and a description, and
// the screens list nothing else.
TEST_F(JGameServicesTest, EveryListedAchievementCanBeEarned) {
  // Replaces the short ids from SetUp with those of the data file, for the facade and for the
  // checks below.
  ASSERT_TRUE(game::JAds::Load(ZELMORVANE_SOURCE_DIR "/data/services.json", ""));
  const auto catalogue =
      engine::LoadAchievementCatalogue(ZELMORVANE_SOURCE_DIR "/data/games-service.json");
  const std::vector<int> earned = {1, 2, 3, 4, 5, 7};
  service->signedIn = true;
  for (int index : earned) facade->UnlockAchivments(index);
  // An index without an id sends no report, so equal sizes are needed before reports[i] can be
  // paired with earned[i].
  ASSERT_EQ(service->reports.size(), earned.size());
  ASSERT_EQ(catalogue.size(), earned.size()) << "the screens list only what can be earned";
  for (size_t i = 0; i < earned.size(); ++i) {
    const std::string& id = game::JAds::googleAchievementIDs[earned[i]];
    EXPECT_EQ(service->reports[i], id + "@100") << "index " << earned[i];
    const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&](const engine::AchievementInfo& a) { return a.id == id; });
    ASSERT_NE(entry, catalogue.end()) << "index " << earned[i];
    EXPECT_FALSE(entry->name.empty());
    EXPECT_FALSE(entry->description.empty());
  }
  for (int index : {0, 6}) EXPECT_TRUE(game::JAds::googleAchievementIDs[index].empty()) << index;
  game::JAds::Clear();
}

TEST_F(JGameServicesTest, TheReportNamesTheUnlockedIndexes) {
  service->signedIn = true;
  // The service's ids are turned into positions in the id list: "a1" is 1, "a4" is 4, and "other"
  // is not in the list and is left out.
  EXPECT_EQ(JGameServices::UnlockedIndexes(), (std::vector<int>{1, 4}));
}

}  // namespace
