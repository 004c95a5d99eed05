// `zelmorvane --headless --autopilot` drives the chosen level and stops as soon as its
// outcome is known, with the outcome in the report.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {

int RunGame(const std::string& args, std::string& output) {
  const std::string command = std::string(ZELMORVANE_BINARY) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pipe ? pclose(pipe) : -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AutopilotCommandLine, EndsTheRunWhenTheLevelIsParked) {
  const fs::path dir =
      fs::temp_directory_path() / ("zelmorvane-autopilot-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path report = dir / "run.json";
  std::string output;
  const std::string args = "--headless --level 2 --mode 1 --vehicle 3 --autopilot --frames 20000";
  const int code = RunGame(
      args + " --data-dir " + (dir / "data").string() + " --report " + report.string(), output);
  ASSERT_EQ(code, 0) << output;
  std::ifstream in(report);
  const auto json = nlohmann::json::parse(in);
  EXPECT_EQ(json["outcome"], "completed");
  EXPECT_EQ(json["autopilot"], "parked");
  EXPECT_LT(json["frames"].get<int>(), 20000);
  EXPECT_EQ(json["vehicle"], 3);
  fs::remove_all(dir);
}

// Without --frames the pilot's run lasts until the outcome, not a fixed 600 frames.
TEST(AutopilotCommandLine, WithoutFramesRunsToTheOutcome) {
  const fs::path dir =
      fs::temp_directory_path() / ("zelmorvane-autopilot-noframes-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path report = dir / "run.json";
  std::string output;
  const int code = RunGame("--headless --level 1 --mode 1 --autopilot --data-dir " +
                               (dir / "data").string() + " --report " + report.string(),
                           output);
  ASSERT_EQ(code, 0) << output;
  std::ifstream in(report);
  const auto json = nlohmann::json::parse(in);
  EXPECT_EQ(json["outcome"], "completed");
  EXPECT_GT(json["frames"].get<int>(), 600);
  fs::remove_all(dir);
}

}  // namespace
