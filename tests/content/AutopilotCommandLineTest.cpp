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

#include "RunProgram.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(AutopilotCommandLine, EndsTheRunWhenTheLevelIsParked) {
  const testsupport::TempFolder folder("zelmorvane-autopilot");
  const fs::path& dir = folder;
  const fs::path report = dir / "run.json";
  const auto r = testrun::RunGame({"--headless", "--level", "2", "--mode", "1", "--vehicle", "3",
                                   "--autopilot", "--frames", "20000", "--data-dir",
                                   (dir / "data").string(), "--report", report.string()});
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(report);
  const auto json = nlohmann::json::parse(in);
  EXPECT_EQ(json["outcome"], "completed");
  EXPECT_EQ(json["autopilot"], "parked");
  EXPECT_LT(json["frames"].get<int>(), 20000);
  EXPECT_EQ(json["vehicle"], 3);
}

// Without --frames the pilot's run lasts until the outcome, not a fixed 600 frames.
TEST(AutopilotCommandLine, WithoutFramesRunsToTheOutcome) {
  const testsupport::TempFolder folder("zelmorvane-autopilot-noframes");
  const fs::path& dir = folder;
  const fs::path report = dir / "run.json";
  const auto r =
      testrun::RunGame({"--headless", "--level", "1", "--mode", "1", "--autopilot", "--data-dir",
                        (dir / "data").string(), "--report", report.string()});
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(report);
  const auto json = nlohmann::json::parse(in);
  EXPECT_EQ(json["outcome"], "completed");
  EXPECT_GT(json["frames"].get<int>(), 600);
}

}  // namespace
