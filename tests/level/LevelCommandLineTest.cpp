// The executable started straight into a level, as `zelmorvane --level N --mode M` does.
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

TEST(LevelCommandLine, TheChosenLevelPlaysAndTheReportTellsItsState) {
  const testsupport::TempFolder folder("zelmorvane-level");
  const fs::path& dir = folder;
  const fs::path report = dir / "run.json";
  // Runs the real program for 30 frames without a window, with a data folder of its own so that
  // progress stored elsewhere does not affect the values.
  const auto r =
      testrun::RunGame({"--headless", "--level", "10", "--mode", "2", "--vehicle", "1", "--frames",
                        "30", "--data-dir", (dir / "data").string(), "--report", report.string()});
  // Asserted first, because the report is only worth parsing after a normal exit.
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(report);
  const auto json = nlohmann::json::parse(in);
  EXPECT_EQ(json["scene"], "InGame");
  EXPECT_EQ(json["level"], 10);
  EXPECT_EQ(json["mode"], 2);
  EXPECT_EQ(json["vehicle"], 1);
  EXPECT_EQ(json["levelTime"], 360);
  EXPECT_EQ(json["score"], 0);
  EXPECT_EQ(json["coins"], 0);
  EXPECT_EQ(json["starCollected"], 0);
  EXPECT_TRUE(json.contains("currentTime"));
  // Thirty frames are too few for the intro flight to end, so the level is not yet being played.
  EXPECT_EQ(json["outcome"], "intro");
}

}  // namespace
