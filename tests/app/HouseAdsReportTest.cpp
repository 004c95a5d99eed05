// The run report's "houseAds" object of a real run: with the house-ad server every house ad
// gets its pictures, without it nothing is ready; every field is a boolean.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/HouseAdsServerProcess.h"

namespace fs = std::filesystem;

namespace {

// The report of a headless run whose settings send the house-ad requests to `base`.
nlohmann::json RunAgainst(const std::string& base, int frames) {
  const fs::path dir = fs::temp_directory_path() / ("zelmorvane-houseads-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "services.json")
      << "{\"xmlUrlAndroid\": \"" << base << "/mobilegames/datagames/selectgamecontrollerv2.php\",\n"
      << " \"imagePathUrl\": \"" << base << "/mobilegames/datagames/imgads/\"}";
  const fs::path report = dir / "run.json";
  const std::string cmd = std::string(ZELMORVANE_BINARY) + " --headless --scene Menu --frames " +
                          std::to_string(frames) + " --data-dir " + (dir / "data").string() +
                          " --services " + (dir / "services.json").string() + " --report " +
                          report.string() + " > /dev/null 2>&1";
  nlohmann::json json;
  if (std::system(cmd.c_str()) == 0) {
    std::ifstream in(report);
    json = nlohmann::json::parse(in, nullptr, false);
  }
  fs::remove_all(dir);
  return json;
}

void ExpectEveryField(const nlohmann::json& json, bool value) {
  ASSERT_TRUE(json.contains("houseAds"));
  for (const char* field : {"featureReady", "exitReady", "moreGameReady", "bigAd", "smallAd"}) {
    ASSERT_TRUE(json["houseAds"].contains(field)) << field;
    ASSERT_TRUE(json["houseAds"][field].is_boolean()) << field;
    EXPECT_EQ(json["houseAds"][field].get<bool>(), value) << field;
  }
}

TEST(HouseAdsReport, WithTheServerEveryHouseAdIsReady) {
  testsupport::HouseAdsServerProcess server;
  ASSERT_FALSE(server.base().empty());
  // Headless frames fly by; enough of them for the transfers, which take real time.
  ExpectEveryField(RunAgainst(server.base(), 100000), true);
}

// Half a second of game clock: the more-games pictures would only start after two seconds,
// and the big ad's two addresses both fail at once.
TEST(HouseAdsReport, WithoutTheServerNothingIsReady) {
  ExpectEveryField(RunAgainst("http://127.0.0.1:9", 30), false);  // nobody listens there
}

}  // namespace
