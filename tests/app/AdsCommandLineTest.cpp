// The executable's ad options and report fields, as a script would use them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct GameRun {
  int code;
  std::string output;
};

// A shell reads the command, so a space in a path would split it into two arguments; the fixture's
// own folder name has none for that reason. The code is -1 when popen fails or the shell does not
// exit normally.
GameRun Game(const std::string& args) {
  const std::string cmd = std::string(ZELMORVANE_BINARY) + " " + args + " 2>&1";
  GameRun r{-1, ""};
  FILE* pipe = popen(cmd.c_str(), "r");
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
  const int status = pipe ? pclose(pipe) : -1;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

struct AdsCommandLine : ::testing::Test {
  testsupport::TempFolder folder{"zelmorvane-ads-cli"};
  const fs::path& dir = folder;
  std::string Args() const {
    return "--headless --data-dir " + (dir / "data").string() + " --report " +
           (dir / "r.json").string();
  }
  nlohmann::json Report() const {
    std::ifstream in(dir / "r.json");
    return nlohmann::json::parse(in);
  }
};

TEST_F(AdsCommandLine, AServerThatCannotBeReachedLeavesTheShippedConfiguration) {
  // Settings that point the game at a port where nothing listens.
  std::ofstream(dir / "services.json")
      << R"({"xmlUrlAndroid": "http://127.0.0.1:9/mobilegames/datagames/selectgamecontrollerv2.php"})";
  const GameRun r = Game(Args() + " --frames 60 --ads-viewer nofill --services " +
                         (dir / "services.json").string());
  ASSERT_EQ(r.code, 0) << r.output;
  const auto report = Report();
  EXPECT_EQ(report["houseAdConfig"], "default");
  EXPECT_TRUE(report["adsShown"].is_array());
  EXPECT_EQ(report["rewardedFinished"], 0);
  // Said in the log, not on the terminal: the online stand-ins' talk is no player's business.
  std::ifstream logFile(dir / "data" / "zelmorvane.log");
  const std::string log{std::istreambuf_iterator<char>(logFile), {}};
  EXPECT_NE(log.find("house-ad configuration: "), std::string::npos) << log;
  EXPECT_EQ(r.output.find("house-ad configuration: "), std::string::npos) << r.output;
}

// A configuration server that takes the connection and never answers costs a headless run one
// time-out, not one for the configuration and another for each picture after it.
TEST_F(AdsCommandLine, AStalledServerCostsOneTimeOut) {
  testsupport::StalledServer stalled(64);  // every request waits in the backlog
  const std::string server = stalled.Url("");
  std::ofstream(dir / "services.json")
      << R"({"xmlUrlAndroid": ")" << server << R"(/config", "imagePathUrl": ")" << server
      << R"(/pictures/"})";
  const auto started = std::chrono::steady_clock::now();
  const GameRun r = Game(Args() + " --frames 60 --services " + (dir / "services.json").string());
  const auto took = std::chrono::steady_clock::now() - started;
  stalled.Close();
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(Report()["houseAdConfig"], "default");
  EXPECT_LT(took, std::chrono::seconds(20)) << r.output;
}

TEST_F(AdsCommandLine, ABrokenSettingsFileIsOneLineAndTheRunGoesOn) {
  std::ofstream(dir / "broken.json") << "{ \"appId\": ";
  const GameRun r = Game(Args() + " --frames 10 --services " + (dir / "broken.json").string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("services settings " + (dir / "broken.json").string() +
                          ": is not JSON (syntax error at line 1"),
            std::string::npos)
      << r.output;
}

TEST_F(AdsCommandLine, WrongAdOptionsAreRefused) {
  // The second case has no value of its own: the next word on the line is --data-dir, added below,
  // which must not pass as a viewer.
  for (const char* args : {"--ads-viewer maybe", "--ads-viewer", "--ads-fill 2", "--ads-fill x"}) {
    const GameRun r = Game(std::string(args) + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.code, 2) << args << ": " << r.output;
  }
  const GameRun help = Game("--help");
  for (const char* option : {"--services", "--ads-viewer", "--ads-fill"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

}  // namespace
