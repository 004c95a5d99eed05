// The run report's "houseAds" object of a real run: without the house-ad server no picture
// arrives, so only the feature and exit flags (set once their sequences ran, pictures or not)
// are up, and every field is a boolean.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

TEST(HouseAdsReport, ARunWithoutTheServerReportsNothingReady) {
  const fs::path dir = fs::temp_directory_path() / ("zelmorvane-houseads-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Settings that send every house-ad request to a loopback port nobody listens on.
  std::ofstream(dir / "services.json") << R"({
    "xmlUrlAndroid": "http://127.0.0.1:9/mobilegames/datagames/selectgamecontrollerv2.php",
    "imagePathUrl": "http://127.0.0.1:9/mobilegames/datagames/imgads/"})";
  const fs::path report = dir / "run.json";
  const std::string cmd = std::string(ZELMORVANE_BINARY) + " --headless --frames 200" +
                          " --data-dir " + (dir / "data").string() + " --services " +
                          (dir / "services.json").string() + " --report " + report.string() +
                          " > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(report);
  const auto json = nlohmann::json::parse(in);
  ASSERT_TRUE(json.contains("houseAds"));
  const struct {
    const char* field;
    bool ready;
  } fields[] = {{"featureReady", true}, {"exitReady", true}, {"moreGameReady", false},
                {"bigAd", false}, {"smallAd", false}};
  for (const auto& f : fields) {
    ASSERT_TRUE(json["houseAds"].contains(f.field)) << f.field;
    EXPECT_TRUE(json["houseAds"][f.field].is_boolean()) << f.field;
    EXPECT_EQ(json["houseAds"][f.field].get<bool>(), f.ready) << f.field;
  }
  fs::remove_all(dir);
}

}  // namespace
