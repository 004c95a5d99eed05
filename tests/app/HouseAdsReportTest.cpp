// The run report's "houseAds" object of a real run: with the house-ad server every house ad
// gets its pictures; without it no picture arrives, so at most the feature and exit flags (set
// once their sequences ran, pictures or not) go up. Every field is a boolean.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/HouseAdsServerProcess.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The report of a headless run whose settings send the house-ad requests to `base`.
nlohmann::json RunAgainst(const std::string& base, int frames) {
  const testsupport::TempFolder folder("zelmorvane-houseads");
  const fs::path& dir = folder;
  std::ofstream(dir / "services.json")
      << "{\"xmlUrlAndroid\": \"" << base
      << "/mobilegames/datagames/selectgamecontrollerv2.php\",\n"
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
  return json;
}

struct Expected {
  bool featureReady, exitReady, moreGameReady, bigAd, smallAd;
};

void ExpectFields(const nlohmann::json& json, Expected e) {
  ASSERT_TRUE(json.contains("houseAds"));
  const struct {
    const char* field;
    bool ready;
  } fields[] = {{"featureReady", e.featureReady},
                {"exitReady", e.exitReady},
                {"moreGameReady", e.moreGameReady},
                {"bigAd", e.bigAd},
                {"smallAd", e.smallAd}};
  for (const auto& f : fields) {
    ASSERT_TRUE(json["houseAds"].contains(f.field)) << f.field;
    ASSERT_TRUE(json["houseAds"][f.field].is_boolean()) << f.field;
    EXPECT_EQ(json["houseAds"][f.field].get<bool>(), f.ready) << f.field;
  }
}

// Headless runs wait for every reply and picture before each frame, so ten seconds of game
// clock see the configuration, the two-second wait and every picture.
TEST(HouseAdsReport, WithTheServerEveryHouseAdIsReady) {
  testsupport::HouseAdsServerProcess server;
  ASSERT_FALSE(server.base().empty());
  ExpectFields(RunAgainst(server.base(), 600), {true, true, true, true, true});
}

TEST(HouseAdsReport, WithoutTheServerNoPictureArrives) {
  const std::string nobody = "http://127.0.0.1:9";  // nobody listens there
  // Half a second: the more-games sequence has not run yet.
  ExpectFields(RunAgainst(nobody, 30), {false, false, false, false, false});
  // Over two seconds: it ran, and its feature and exit flags went up without pictures.
  ExpectFields(RunAgainst(nobody, 200), {true, true, false, false, false});
}

}  // namespace
