// The analytics adapter on the desktop service: events as JSON lines in the data folder, the
// remote default and its fetch, and the push token, which is never shown or logged whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/host/Host.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "services/JAnalyticsManager.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using game::JAnalyticsManager;

namespace {

struct JAnalyticsManagerTest : ::testing::Test {
  testsupport::TempFolder folder{"zelmorvane-analytics"};
  // Bound to the path that folder holds, not to a copy, so folder has to stay declared above it.
  const fs::path& dir = folder;
  engine::Host host;
  std::shared_ptr<engine::LocalAnalytics> service;
  JAnalyticsManager* manager = nullptr;

  void SetUp() override { engine::Log::SetQuiet(true); }
  // Installs the service before the component is built, then runs one step so that its startup
  // happens with the service in place. This is kept apart from SetUp because tests first choose
  // settings or write remote-config.json, and one test needs no service at all.
  void Start(engine::LocalAnalytics::Settings settings) {
    service = std::make_shared<engine::LocalAnalytics>(settings);
    engine::AnalyticsService::Install(service);
    host.Build([&] {
      manager = engine::GameObject::Create("Analytics")->AddComponent<JAnalyticsManager>();
    });
    host.Step();
  }
  // The installed service is shared by the whole process; left in place, it would still be there
  // for the test that expects none.
  void TearDown() override { engine::AnalyticsService::Install(nullptr); }
  // Reads the file afresh on each call. A missing file gives an empty list, and a line that is not
  // valid JSON throws, which fails the test.
  std::vector<nlohmann::json> Events() {
    std::vector<nlohmann::json> out;
    std::ifstream in(dir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
};

TEST_F(JAnalyticsManagerTest, EventsAreLinesOfJsonWithTheirCounts) {
  Start(engine::LocalAnalytics::In(dir.string()));
  ASSERT_EQ(JAnalyticsManager::instance, manager);
  // The same text is sent twice on purpose: percent carries a running count for that event, 1 and
  // then 2.
  manager->AnalyticEventError("no level file");
  manager->AnalyticEventError("no level file");
  manager->AnalyticEventScore(900);
  manager->AnalyticEventProgress(0.5f);
  const auto events = Events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0]["event"], "no level file");
  EXPECT_EQ(events[0]["params"]["percent"], 1);
  EXPECT_EQ(events[1]["params"]["percent"], 2);
  EXPECT_EQ(events[2]["event"], "post_score");
  EXPECT_EQ(events[2]["params"]["score"], 900);
  EXPECT_EQ(events[3]["event"], "progress");
  EXPECT_DOUBLE_EQ(events[3]["params"]["percent"].get<double>(), 0.5);
}

TEST_F(JAnalyticsManagerTest, TheEventFileStaysWithinItsBound) {
  auto settings = engine::LocalAnalytics::In(dir.string());
  settings.maxBytes = 2000;
  Start(settings);
  for (int i = 0; i < 200; ++i) manager->AnalyticEventClaimReward("coins");
  // Together the two files may hold 4000 bytes. Even with an empty event name a line takes about
  // 35, so 200 lines need some 7000, and older lines must have been dropped.
  EXPECT_LE(fs::file_size(dir / "analytics.jsonl"), 2000u);
  EXPECT_LE(fs::file_size(dir / "analytics.jsonl.old"), 2000u);
  // The newest event is in the current file, and its count ran on while files were changed: 200
  // calls, percent 200.
  EXPECT_EQ(Events().back()["params"]["percent"], 200);
}

TEST_F(JAnalyticsManagerTest, RemoteValuesFetchOneSecondAfterStartAndAFailedFetchKeepsTheDefault) {
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // service starts.
  std::ofstream(dir / "remote-config.json") << R"({"propertyname_int": 7})";
  Start(engine::LocalAnalytics::In(dir.string()));
  // Right after the start there is no value at all, not even the default.
  EXPECT_FALSE(service->RemoteValue("propertyname_int").has_value());
  host.StepSeconds(1.1f);
  EXPECT_EQ(std::get<long long>(*service->RemoteValue("propertyname_int")), 7);

  // A later fetch of a broken file fails; what was fetched before stays active.
  std::ofstream(dir / "remote-config.json") << "{ broken";
  // Called directly, this needs no one-second wait. It must not put the default 3 back over the
  // fetched 7.
  manager->SetRemoteDefaultValues();
  host.Step(2);
  EXPECT_EQ(std::get<long long>(*service->RemoteValue("propertyname_int")), 7);
}

TEST_F(JAnalyticsManagerTest, WithNoRemoteValuesTheDefaultThreeHolds) {
  std::ofstream(dir / "remote-config.json") << "[1, 2";
  Start(engine::LocalAnalytics::In(dir.string()));
  host.StepSeconds(1.2f);
  EXPECT_EQ(std::get<long long>(*service->RemoteValue("propertyname_int")), 3);
}

TEST_F(JAnalyticsManagerTest, PushTokenIsShownMaskedAndMessagesNameTheirSender) {
  Start(engine::LocalAnalytics::In(dir.string()));
  engine::Text* token = nullptr;
  engine::Text* message = nullptr;
  host.Build([&] {
    token = engine::GameObject::Create("Token")->AddComponent<engine::Text>();
    message = engine::GameObject::Create("Message")->AddComponent<engine::Text>();
  });
  manager->tokenText = token;
  manager->messgeText = message;
  host.StepSeconds(1.1f);
  ASSERT_EQ(token->text().rfind("Token ****", 0), 0u) << token->text();
  // "Token ****" has 10 characters, so the label has 14: only four characters of the token follow
  // the mask.
  EXPECT_EQ(token->text().size(), std::string("Token ****").size() + 4);
  service->DeliverMessage("zelmorvane-news");
  host.Step();
  EXPECT_EQ(message->text(), "Message Text zelmorvane-news");
}

TEST_F(JAnalyticsManagerTest, WithoutAServiceEveryEventIsSkipped) {
  host.Build([&] {
    manager = engine::GameObject::Create("Analytics")->AddComponent<JAnalyticsManager>();
  });
  host.StepSeconds(1.2f);
  manager->AnalyticEvent1();
  manager->AnalyticEventError("x");
  // The error is counted even though no event could be sent.
  EXPECT_EQ(manager->errorCount, 1);
  EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
}

}  // namespace
