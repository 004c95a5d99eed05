// Runs the real executable as a player or a script would.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/PrefsStore.h"

namespace fs = std::filesystem;

namespace {

struct Result {
  int code;
  std::string output;
};

Result RunGame(const std::string& args) {
  const std::string cmd = std::string(ZELMORVANE_BINARY) + " " + args + " 2>&1";
  Result r{-1, ""};
  FILE* pipe = popen(cmd.c_str(), "r");
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
  const int status = pipe ? pclose(pipe) : -1;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

struct CommandLineTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("zelmorvane-cli-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::string DataDir() const { return "--data-dir " + (dir / "data").string(); }
};

TEST_F(CommandLineTest, HeadlessRunStepsTheGivenFramesAndReports) {
  const fs::path report = dir / "run.json";
  fs::create_directories(dir);
  const Result r = RunGame("--headless --frames 240 " + DataDir() + " --report " + report.string());
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(report);
  const auto json = nlohmann::json::parse(in);
  EXPECT_EQ(json["frames"], 240);
  EXPECT_EQ(json["scene"].get<std::string>().empty(), false);
  EXPECT_NEAR(json["time"].get<double>(), 4.0, 1e-3);
  EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite"));
}

TEST_F(CommandLineTest, WrongOptionsGiveOneLineAndExitCodeTwo) {
  for (const char* args : {"--bogus", "--frames", "--frames ten", "--dt -1", "--mode 3",
                           "--headless=yes", "--scene NoSuchScene --headless --frames 1"}) {
    const Result r = RunGame(std::string(args) + " " + DataDir());
    EXPECT_EQ(r.code, 2) << args << ": " << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << args << ": " << r.output;
  }
}

TEST_F(CommandLineTest, HelpListsTheOptions) {
  const Result r = RunGame("--help");
  EXPECT_EQ(r.code, 0);
  for (const char* option : {"--headless", "--frames", "--dt", "--data-dir", "--scene", "--report"})
    EXPECT_NE(r.output.find(option), std::string::npos) << option;
}

}  // namespace

namespace {

// A level whose file is broken is refused, and the run says so with its exit code.
TEST_F(CommandLineTest, ARefusedLevelIsNotASuccessfulRun) {
  const fs::path content = dir / "content";
  fs::create_directories(content);
  fs::copy(fs::path(ZELMORVANE_SOURCE_DIR) / "data", content, fs::copy_options::recursive);
  std::ofstream(content / "levels" / "mode1" / "03.json") << "{ \"mode\": 1, broken";
  const fs::path report = dir / "run.json";
  const std::string cmd = "ZELMORVANE_CONTENT_DIR=" + content.string() + " " +
                          std::string(ZELMORVANE_BINARY) + " --headless --level 3 --mode 1 --frames 30 " +
                          DataDir() + " --report " + report.string() + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  std::ifstream in(report);
  EXPECT_EQ(nlohmann::json::parse(in)["outcome"], "refused");
}

// A first run started straight in a level is set up like one started at the splash, and keeps
// the level it was asked for (without the set-up "Sound" stayed unset and the first pause
// muted the game for good).
TEST_F(CommandLineTest, AFirstRunStartedInALevelIsSetUp) {
  fs::create_directories(dir);
  const Result r = RunGame("--headless --level 3 --frames 5 " + DataDir());
  ASSERT_EQ(r.code, 0) << r.output;
  auto opened = engine::PrefsStore::Open((dir / "data" / "prefs.sqlite").string());
  ASSERT_TRUE(opened.store) << opened.error;
  auto value = [&](const char* key) -> engine::PrefsStore::Value {
    const engine::PrefsStore::Value* v = opened.store->Find(key);
    return v ? *v : engine::PrefsStore::Value{};
  };
  EXPECT_EQ(value("Sound"), engine::PrefsStore::Value{std::string("On")});
  EXPECT_EQ(value("FirstTime"), engine::PrefsStore::Value{1});
  EXPECT_EQ(value("Level"), engine::PrefsStore::Value{3});
}

}  // namespace
