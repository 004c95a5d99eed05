// The house-ad server tool as the game meets it: started on a free loopback port, it answers
// the configuration form post for this game from data/houseads and hands out pictures that
// decode, for every game the shipped configuration promotes.
#include <gtest/gtest.h>

#include <string>

#include "crosspromo/AdsDataHelper.h"
#include "engine/host/Host.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/render/PictureDecoder.h"
#include "support/HouseAdsServerProcess.h"

namespace {

// Each test gets its own fixture and so its own server process, whose base address SetUp copies
// into base_. Config and Picture append the service's two paths to that address and send blocking
// requests under the shared limits_. One test feeds the configuration reply to the game's own
// parser and fetches the pictures it leads to; the other checks refusals.
class HouseAdsServer : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    // A fatal failure here keeps the test body from running, so no request goes out without a
    // server address.
    ASSERT_FALSE(server_.base().empty());
    base_ = server_.base();
  }
  engine::HttpReply Config(const std::string& app) {
    return engine::Http::PostFormNow(base_ + "/mobilegames/datagames/selectgamecontrollerv2.php",
                                     {{"appid", app}}, limits_);
  }
  engine::HttpReply Picture(const std::string& name) {
    return engine::Http::DownloadNow(base_ + "/mobilegames/datagames/imgads/" + name, limits_);
  }

  testsupport::HouseAdsServerProcess server_;
  std::string base_;
  engine::HttpLimits limits_{1000, 3000, 2 * 1024 * 1024};
};

TEST_F(HouseAdsServer, AnswersThisGamesConfigurationAndServesEveryPictureItNames) {
  const engine::HttpReply config = Config("zelmorvane");
  ASSERT_TRUE(config.ok) << config.error;
  engine::Host host;
  game::AdsDataHelper* helper = nullptr;
  host.Build(
      [&] { helper = engine::GameObject::Create("c")->AddComponent<game::AdsDataHelper>(); });
  helper->Initialize(config.body);
  EXPECT_TRUE(helper->showCBanner);
  ASSERT_GE(helper->moreGameList.size(), 5u);
  std::vector<std::string> names = {helper->featureGame.appId + "feature.jpg",
                                    helper->exitGame.appId + "exitpic.jpg",
                                    helper->bigAdGame.appId + "BigAd.jpg"};
  // Entry 0 is left out; each later entry adds two names, so a list of five gives 3 + 4 * 2 = 11
  // pictures.
  for (size_t i = 1; i < helper->moreGameList.size(); ++i) {
    const auto& g = helper->moreGameList[i];
    names.push_back(g.appId + g.extraImageName + ".jpg");
    names.push_back(g.appId + ".jpg");
  }
  for (const auto& name : names) {
    const engine::HttpReply reply = Picture(name);
    // A failed download ends the test, since there is no body to decode; a picture that fails to
    // decode is noted and the loop goes on.
    ASSERT_TRUE(reply.ok) << name << ": " << reply.error;
    std::string error;
    EXPECT_NE(engine::DecodePicture(name, reply.body, error), nullptr) << name << ": " << error;
  }
}

TEST_F(HouseAdsServer, RefusesUnknownAppsAndNamesOutsideThePictureFolder) {
  EXPECT_EQ(Config("someothergame").status, 404);
  EXPECT_FALSE(Config("").ok);
  // %2F, %2E and %5C encode slash, dot and backslash. By default configs.txt lies just above the
  // picture folder, so its 404 means refused, not absent.
  for (const char* name :
       {"missing.jpg", "..%2Fconfigs.txt", "%2E%2E%2Fconfigs.txt", "..", "a%5Cb.jpg"})
    EXPECT_EQ(Picture(name).status, 404) << name;
}

}  // namespace
