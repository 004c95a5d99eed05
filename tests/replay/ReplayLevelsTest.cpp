// Every level of both modes, driven by the autopilot with --record, then played again from
// its file with --replay: the replay comes to the same outcome, score and final placement of
// the car, to the bit (the game steps deterministically from the recorded generator state,
// clock, frame times and inputs), and says so in its report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProgram.h"
#include "content/level/LevelLoader.h"
#include "replay/ReplayFile.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct LevelCase {
  int mode, level;
};

nlohmann::json Read(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

class ReplayLevels : public testing::TestWithParam<LevelCase> {
 protected:
  testsupport::TempFolder folder{"zelmorvane-replay"};
  const fs::path& dir = folder;
};

TEST_P(ReplayLevels, TheAutopilotsRunPlaysAgainToTheBit) {
  const auto [mode, level] = GetParam();
  const fs::path file = dir / "run.zrpl";
  const auto recorded =
      testrun::RunGame({"--headless", "--autopilot", "--mode", std::to_string(mode), "--level",
                        std::to_string(level), "--seed", "11", "--data-dir", (dir / "a").string(),
                        "--record", file.string(), "--report", (dir / "a.json").string()});
  ASSERT_EQ(recorded.code, 0) << recorded.output;
  const nlohmann::json original = Read(dir / "a.json");

  const game::Result<game::Replay> replay = game::ReadReplayFile(file.string());
  ASSERT_TRUE(replay) << replay.error();
  EXPECT_EQ(replay.value().mode, mode);
  EXPECT_EQ(replay.value().level, level);
  EXPECT_EQ(replay.value().score, original["score"].get<int>());
  EXPECT_EQ(replay.value().frames.size(), original["frames"].get<size_t>());

  const auto replayed =
      testrun::RunGame({"--headless", "--replay", file.string(), "--data-dir", (dir / "b").string(),
                        "--report", (dir / "b.json").string()});
  ASSERT_EQ(replayed.code, 0) << replayed.output;
  const nlohmann::json again = Read(dir / "b.json");
  EXPECT_EQ(again["replayMatches"], true);
  EXPECT_EQ(again["outcome"], original["outcome"]);
  EXPECT_EQ(again["score"], original["score"]);
  EXPECT_EQ(again["starCollected"], original["starCollected"]);
  EXPECT_EQ(again["frames"], original["frames"]);
  EXPECT_EQ(again["replayOutcome"], original["outcome"]);
}

std::vector<LevelCase> EveryLevel() {
  std::vector<LevelCase> all;
  for (int mode : {1, 2})
    for (int level = 1; level <= game::LevelCountOfMode(mode); ++level)
      all.push_back({mode, level});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Levels, ReplayLevels, testing::ValuesIn(EveryLevel()),
                         [](const auto& info) {
                           return "Mode" + std::to_string(info.param.mode) + "Level" +
                                  std::to_string(info.param.level);
                         });

}  // namespace
