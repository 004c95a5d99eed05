// The house-ad server tool as the game meets it: started on a free loopback port, it answers
// the configuration form post for this game from data/houseads and hands out pictures that
// decode, for every game the shipped configuration promotes.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "crosspromo/AdsDataHelper.h"
#include "engine/host/Host.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/render/PictureDecoder.h"

extern char** environ;

namespace {

class HouseAdsServer : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string binary = HOUSEADS_SERVER_BINARY, port = "--port", zero = "0";
    char* argv[] = {binary.data(), port.data(), zero.data(), nullptr};
    ASSERT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output_ = fdopen(out[0], "r");
    char line[512] = {};
    ASSERT_NE(fgets(line, sizeof line, output_), nullptr);
    const std::string first = line;
    const size_t at = first.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << first;
    base_ = first.substr(at, first.find(' ', at) - at);
  }
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (output_) fclose(output_);
  }
  engine::HttpReply Config(const std::string& app) {
    return engine::Http::PostFormNow(base_ + "/mobilegames/datagames/selectgamecontrollerv2.php",
                                     {{"appid", app}}, limits_);
  }
  engine::HttpReply Picture(const std::string& name) {
    return engine::Http::DownloadNow(base_ + "/mobilegames/datagames/imgads/" + name, limits_);
  }

  pid_t pid_ = 0;
  FILE* output_ = nullptr;
  std::string base_;
  engine::HttpLimits limits_{1000, 3000, 2 * 1024 * 1024};
};

TEST_F(HouseAdsServer, AnswersThisGamesConfigurationAndServesEveryPictureItNames) {
  const engine::HttpReply config = Config("zelmorvane");
  ASSERT_TRUE(config.ok) << config.error;
  engine::Host host;
  game::AdsDataHelper* helper = nullptr;
  host.Build([&] { helper = engine::GameObject::Create("c")->AddComponent<game::AdsDataHelper>(); });
  helper->Initialize(config.body);
  EXPECT_TRUE(helper->showCBanner);
  ASSERT_GE(helper->moreGameList.size(), 5u);
  std::vector<std::string> names = {helper->featureGame.appId + "feature.jpg",
                                    helper->exitGame.appId + "exitpic.jpg",
                                    helper->bigAdGame.appId + "BigAd.jpg"};
  for (size_t i = 1; i < helper->moreGameList.size(); ++i) {
    const auto& g = helper->moreGameList[i];
    names.push_back(g.appId + g.extraImageName + ".jpg");
    names.push_back(g.appId + ".jpg");
  }
  for (const auto& name : names) {
    const engine::HttpReply reply = Picture(name);
    ASSERT_TRUE(reply.ok) << name << ": " << reply.error;
    std::string error;
    EXPECT_NE(engine::DecodePicture(name, reply.body, error), nullptr) << name << ": " << error;
  }
}

TEST_F(HouseAdsServer, RefusesUnknownAppsAndNamesOutsideThePictureFolder) {
  EXPECT_EQ(Config("someothergame").status, 404);
  EXPECT_FALSE(Config("").ok);
  for (const char* name : {"missing.jpg", "..%2Fconfigs.txt", "%2E%2E%2Fconfigs.txt", "..", "a%5Cb.jpg"})
    EXPECT_EQ(Picture(name).status, 404) << name;
}

}  // namespace
