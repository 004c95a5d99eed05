// Replays from the command line: a player's run is kept in the data folder's replays/ and
// plays back the same; a ghost of the best run drives along without touching the car or the
// score; a file that is no sound replay is refused before anything is saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProgram.h"
#include "replay/Replay.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Parsing throws when the file is absent or is not JSON, so a run that left no report fails its
// test here.
nlohmann::json Read(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

class ReplayCommandLine : public testing::Test {
 protected:
  testsupport::TempFolder folder{"zelmorvane-replaycl"};
  // Bound through folder's conversion to a path, so folder has to be declared first: members are
  // initialised in the order of their declarations.
  const fs::path& dir = folder;
};

TEST_F(ReplayCommandLine, APlayersRunIsKeptAsTheLastAndTheBestAndPlaysBackTheSame) {
  { std::ofstream(dir / "drive.txt") << "0.6 key down Up\n"; }  // straight on into the cars ahead
  const auto played =
      testrun::RunGame({"--headless", "--level", "2", "--mode", "1", "--seed", "4", "--data-dir",
                        (dir / "data").string(), "--script", (dir / "drive.txt").string(),
                        "--frames", "900", "--report", (dir / "a.json").string()});
  ASSERT_EQ(played.code, 0) << played.output;
  // A failed level is still a normal run: the exit code is 0 and the failure shows only in the
  // report.
  EXPECT_EQ(Read(dir / "a.json")["outcome"], "failed");
  const fs::path kept = dir / "data" / "replays";
  ASSERT_TRUE(fs::exists(kept / "last.zrpl"));
  // The data folder starts empty, so this run has no rival and is kept as the best of mode 1,
  // level 2 although it failed.
  ASSERT_TRUE(fs::exists(kept / "best-m1-l02.zrpl"));
  EXPECT_LT(fs::file_size(kept / "last.zrpl"), 2048u) << "a held key is a few runs of steps";

  // No level, mode or seed is passed, so they have to come from the file. The data folder is a new
  // one because data/replays exists from the first run and could not show whether the playback
  // stored anything.
  const auto again =
      testrun::RunGame({"--headless", "--replay", (kept / "last.zrpl").string(), "--data-dir",
                        (dir / "other").string(), "--report", (dir / "b.json").string()});
  ASSERT_EQ(again.code, 0) << again.output;
  const auto b = Read(dir / "b.json");
  EXPECT_EQ(b["replayMatches"], true);
  EXPECT_EQ(b["outcome"], "failed");
  EXPECT_FALSE(fs::exists(dir / "other" / "replays")) << "a replay is not a run of its own";
}

TEST_F(ReplayCommandLine, TheGhostOfTheBestRunTouchesNeitherTheCarNorTheScore) {
  // Both runs share level 4, mode 1 and seed 2, so a difference between their reports points to
  // the ghost.
  const auto run = [&](const std::string& name, std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--autopilot",
                                     "--level",    "4",
                                     "--mode",     "1",
                                     "--seed",     "2",
                                     "--data-dir", (dir / name).string(),
                                     "--report",   (dir / (name + ".json")).string()};
    args.insert(args.end(), more.begin(), more.end());
    const auto r = testrun::RunGame(args);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this lambda
    // has to return the report.
    EXPECT_EQ(r.code, 0) << r.output;
    return Read(dir / (name + ".json"));
  };
  const auto alone = run("alone", {"--record", (dir / "best.zrpl").string()});
  fs::create_directories(dir / "haunted" / "replays");
  // The run has to lie under the name for mode 1, level 4 before the second game starts, or there
  // is no ghost for it to load.
  fs::copy_file(dir / "best.zrpl", dir / "haunted" / "replays" / "best-m1-l04.zrpl");
  // The same run again, its own ghost driving exactly where the car drives.
  const auto haunted = run("haunted", {});
  EXPECT_EQ(haunted["ghost"], true);
  EXPECT_FALSE(alone.contains("ghost"));
  for (const char* field : {"outcome", "score", "starCollected", "coins", "frames", "currentTime"})
    EXPECT_EQ(haunted[field], alone[field]) << field;
}

// "Show me" with a kept best run of the level plays that run, which pays and stores nothing.
TEST_F(ReplayCommandLine, ShowMePlaysTheKeptBestRun) {
  // Seed 7 and the autopilot are given to this run only. The second run gets neither, so an equal
  // score has to come from the kept file.
  const auto recorded =
      testrun::RunGame({"--headless", "--autopilot", "--level", "3", "--mode", "1", "--seed", "7",
                        "--data-dir", (dir / "pilot").string(), "--record",
                        (dir / "best.zrpl").string(), "--report", (dir / "a.json").string()});
  ASSERT_EQ(recorded.code, 0) << recorded.output;
  fs::create_directories(dir / "data" / "replays");
  fs::copy_file(dir / "best.zrpl", dir / "data" / "replays" / "best-m1-l03.zrpl");
  { std::ofstream(dir / "showme.txt") << "6 key tap Escape\n7 click ShowMe\n"; }
  const auto shown =
      testrun::RunGame({"--headless", "--level", "3", "--mode", "1", "--data-dir",
                        (dir / "data").string(), "--script", (dir / "showme.txt").string(),
                        "--frames", "4000", "--report", (dir / "b.json").string()});
  ASSERT_EQ(shown.code, 0) << shown.output;
  const auto a = Read(dir / "a.json");
  const auto b = Read(dir / "b.json");
  EXPECT_TRUE(b["scriptMisses"].empty()) << b["scriptMisses"];
  EXPECT_EQ(b["replayMatches"], true);
  EXPECT_EQ(b["outcome"], "completed");
  EXPECT_EQ(b["score"], a["score"]);
  // Looks for last.zrpl and not for the folder, since the test itself made the folder and put the
  // best run there.
  EXPECT_FALSE(fs::exists(dir / "data" / "replays" / "last.zrpl"))
      << "a replay is not a run of its own";
}

// The name becomes part of the test's name, so it is made of letters only; contents is a
// std::string because it can hold zero bytes; says is a piece of the expected message.
struct Refusal {
  const char* name;
  std::string contents;
  const char* says;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// beside the fixture's own.
class RefusedReplay : public ReplayCommandLine, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedReplay, IsOneLineNamingTheFileAndNothingIsSaved) {
  const fs::path file = dir / "my run.zrpl";
  { std::ofstream(file, std::ios::binary) << GetParam().contents; }
  const auto r = testrun::RunGame(
      {"--headless", "--replay", file.string(), "--data-dir", (dir / "data").string()});
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_NE(r.output.find(file.string()), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(GetParam().says), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir / "data" / "prefs.sqlite"));
}

// The lengths 5 and 10 are spelled out because the literals hold zero bytes, where a plain C
// string would end. Truncated is 10 bytes long but its length field says 255. Future has the same
// short body, yet must be refused for its version, so the version has to be looked at before the
// length.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedReplay,
    testing::Values(Refusal{"Text", "steer left, then park", "not a replay"},
                    Refusal{"Truncated",
                            "ZRPL" + std::string(1, game::Replay::kFormatVersion) +
                                std::string("\0\xff\0\0\0", 5),
                            "truncated"},
                    Refusal{"Future", std::string("ZRPL\7\0\xff\0\0\0", 10), "newer version"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplayCommandLine, AMissingFileIsRefused) {
  const auto r = testrun::RunGame({"--headless", "--replay", (dir / "none.zrpl").string()});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("is not there"), std::string::npos) << r.output;
}

}  // namespace
