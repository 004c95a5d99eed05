// The daily reward's day and the waiting notifications in the report of a real run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProgram.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(RewardsReport, ReportsTheGameDayAndTheNotificationsStillWaiting) {
  const testsupport::TempFolder folder("zelmorvane-rewards");
  const fs::path& dir = folder;
  fs::create_directories(dir / "data");
  // One reminder fell due while the game was away (shown at start), two are still to come.
  std::ofstream(dir / "data" / "notifications.json") << R"({"nextId": 4, "notifications": [
    {"id": 1, "title": "Today Reward", "body": "b", "channel": "game_reward",
     "deliveryTime": "2001-01-01 10:00:00"},
    {"id": 2, "title": "More Levels!", "body": "b", "channel": "game_engagement",
     "deliveryTime": "9000-01-01 10:00:00"},
    {"id": 3, "title": "Get More Reward!", "body": "b", "channel": "game_engagement",
     "deliveryTime": "9000-01-01 13:00:00"}]})";
  const fs::path report = dir / "run.json";
  const auto run =
      testrun::RunGame({"--headless", "--scene", "Menu", "--frames", "30", "--data-dir",
                        (dir / "data").string(), "--report", report.string()});
  ASSERT_EQ(run.code, 0) << run.output;
  std::ifstream in(report);
  const auto json = nlohmann::json::parse(in);
  EXPECT_EQ(json["gameDay"], 1);
  EXPECT_EQ(json["notificationsScheduled"], 2);
}

}  // namespace
