// Runs the real executable as a player or a script would, with an argument list (the test
// folder's name holds a space on purpose).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "engine/prefs/PrefsStore.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using testrun::RunGame;

namespace {

using Args = std::vector<std::string>;

// Counts newline characters, so a message passes as one line only if it ends in a newline: "a\n"
// gives 1, "a" gives 0 and "a\nb\n" gives 2.
int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

struct CommandLineTest : ::testing::Test {
  // Members are initialised in the order they are declared, so the folder must stay above the
  // reference taken from it.
  testsupport::TempFolder folder{"zelmorvane cli"};
  const fs::path& dir = folder;
  std::string Data() const { return (dir / "data").string(); }
  std::string Report() const { return (dir / "run.json").string(); }
  // Works on its own copy and puts the data folder last. A case that ends in an option without its
  // value therefore reaches the game as "--frames --data-dir <folder>", and the next option must
  // not be taken for the number.
  Args With(Args args) const {
    args.insert(args.end(), {"--data-dir", Data()});
    return args;
  }
  // Parsing throws when the report is missing or malformed. Runs in one test share the same report
  // path, so a run that wrote nothing would leave an earlier report to be read again; check the
  // exit code first.
  nlohmann::json ReadReport() const {
    std::ifstream in(Report());
    return nlohmann::json::parse(in);
  }
};

TEST_F(CommandLineTest, HeadlessRunStepsTheGivenFramesAndReports) {
  const auto r = RunGame(With({"--headless", "--frames", "240", "--report", Report()}));
  ASSERT_EQ(r.code, 0) << r.output;
  const auto json = ReadReport();
  EXPECT_EQ(json["frames"], 240);
  EXPECT_EQ(json["scene"].get<std::string>().empty(), false);
  // Without --dt a frame lasts a sixtieth of a second: 240 / 60 = 4.0. The tolerance leaves room
  // for rounding in the summed steps.
  EXPECT_NEAR(json["time"].get<double>(), 4.0, 1e-3);
  EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite"));
  // A run with nothing to tell leaves the field out altogether, rather than writing an empty list.
  EXPECT_FALSE(json.contains("saveNotices"));
}

TEST_F(CommandLineTest, WrongOptionsGiveOneLineAndExitCodeTwo) {
  // Each entry is a run of its own. 4294967296 is 2^32, one more than 32 unsigned bits hold. The
  // unknown scene comes with --headless and one frame, so a game that wrongly accepted it would
  // still end by itself.
  const std::vector<Args> wrong = {{"--bogus"},
                                   {"--frames"},
                                   {"--frames", "ten"},
                                   {"--dt", "-1"},
                                   {"--mode", "3"},
                                   {"--headless=yes"},
                                   {"--scene", "NoSuchScene", "--headless", "--frames", "1"},
                                   // every number is read the same way: no spaces around it, no '+'
                                   {"--frames", " 5"},
                                   {"--dt", " 0.5"},
                                   {"--dt", "0.5 "},
                                   {"--frames", "+5"},
                                   {"--dt", "+0.5"},
                                   {"--level", " 3"},
                                   {"--seed", "-1"},
                                   {"--seed", "4294967296"},
                                   {"--seed", "1e3"},
                                   {"--seed", " 5"}};
  for (const Args& args : wrong) {
    const auto r = RunGame(With(args));
    EXPECT_EQ(r.code, 2) << args[0] << ": " << r.output;
    EXPECT_EQ(Lines(r.output), 1) << args[0] << ": " << r.output;
  }
  const auto r =
      RunGame(With({"--headless", "--frames", "5", "--dt", "0.25", "--report", Report()}));
  ASSERT_EQ(r.code, 0) << r.output;
  // 5 frames of 0.25 s make 1.25 s; had --dt been ignored, the clock would show about 0.083 s.
  EXPECT_NEAR(ReadReport()["time"].get<double>(), 1.25, 1e-3);
}

// The report names the seed of the run's random numbers, so a run can be played again.
TEST_F(CommandLineTest, TheReportNamesTheSeedGivenOrTheOneDrawn) {
  // The path has to follow directly behind --report, so it is added after the loop. The plain auto
  // return type copies the seed out of the temporary report, which is gone once the lambda
  // returns.
  auto seedOf = [&](Args args) {
    for (const char* a : {"--headless", "--frames", "2", "--report"}) args.push_back(a);
    args.push_back(Report());
    const auto r = RunGame(With(args));
    EXPECT_EQ(r.code, 0) << r.output;
    return ReadReport()["seed"];
  };
  // The largest seed accepted, 2^32 - 1; it must come back unchanged, neither negative nor
  // rounded.
  EXPECT_EQ(seedOf({"--seed", "4294967295"}), 4294967295u);
  // A drawn seed cannot be foretold, so only its type is checked.
  EXPECT_TRUE(seedOf({}).is_number_unsigned());
}

TEST_F(CommandLineTest, ALevelTheModeLacksIsRefusedBeforeAnythingIsSaved) {
  // Level 17 is one past the 16 that mode 2 accepts below. In the last entry the level is fine and
  // the scene is wrong, which must also be refused before the store is created.
  for (const Args& args : std::vector<Args>{{"--level", "99"},
                                            {"--level", "17", "--mode", "2"},
                                            {"--level", "17"},
                                            {"--level", "3", "--scene", "NoSuchScene"}}) {
    const auto r = RunGame(With(args));
    EXPECT_EQ(r.code, 2) << args[1] << ": " << r.output;
    EXPECT_EQ(Lines(r.output), 1) << r.output;
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.sqlite")) << args[1];
  }
  // and the next run is unharmed
  const auto r = RunGame(
      With({"--headless", "--level", "16", "--mode", "2", "--frames", "2", "--report", Report()}));
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(ReadReport()["level"], 16);
}

TEST_F(CommandLineTest, AnUnusableDataFolderIsOneLineAndExitCodeTwo) {
  const fs::path file = dir / "a file";
  std::ofstream(file) << "x";
  // A regular file, a folder in which the kernel lets nobody create files, not even root, and a
  // path that runs through a regular file. These runs name their own folder, so With() is not
  // used.
  for (const std::string& folder :
       {file.string(), std::string("/proc/self"), (file / "below").string()}) {
    const auto r = RunGame({"--headless", "--frames", "1", "--data-dir", folder});
    EXPECT_EQ(r.code, 2) << folder << ": " << r.output;
    EXPECT_EQ(Lines(r.output), 1) << folder << ": " << r.output;
    EXPECT_NE(r.output.find("cannot use the data folder"), std::string::npos) << r.output;
  }
}

TEST_F(CommandLineTest, ASecondCopyOnTheSameDataFolderDoesNotStart) {
  // O_CREAT makes the lock file but not its parent folder.
  fs::create_directories(Data());
  // The first copy, as far as the folder can tell.
  const int held = ::open((dir / "data" / "zelmorvane.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(held, 0);
  // An flock belongs to the open file description, so the game's own open of the same file
  // conflicts with this one. LOCK_NB makes the test fail at once instead of waiting.
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  const auto r = RunGame(With({"--headless", "--frames", "1"}));
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_EQ(Lines(r.output), 1) << r.output;
  EXPECT_NE(r.output.find("another copy of the game is already using"), std::string::npos)
      << r.output;
  EXPECT_FALSE(fs::exists(dir / "data" / "prefs.sqlite"));
  ::close(held);
  // Closing the descriptor released the lock while the file stayed behind, so a leftover lock file
  // alone must not stop a start.
  EXPECT_EQ(RunGame(With({"--headless", "--frames", "1"})).code, 0);
}

TEST_F(CommandLineTest, AStoreThatIsNotAFileIsToldAndPlayGoesOn) {
  fs::create_directories(Data());
  // A plain open of a FIFO for reading waits until a writer appears, so a game that did not look
  // at the file type first could hang here.
  ASSERT_EQ(mkfifo((dir / "data" / "prefs.sqlite").c_str(), 0600), 0);
  const auto r = RunGame(With({"--headless", "--frames", "3", "--report", Report()}));
  ASSERT_EQ(r.code, 0) << r.output;
  const auto notices = ReadReport()["saveNotices"];
  ASSERT_EQ(notices.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
  // reason after it free.
  EXPECT_EQ(notices[0].get<std::string>().rfind("Progress cannot be saved: ", 0), 0u) << notices[0];
}

// A run of any length keeps the same memory: nothing is kept per frame.
TEST_F(CommandLineTest, AMillionHeadlessMenuFramesKeepFlatMemory) {
  // Each call is a new process, so the peak of one run does not carry into the next.
  const auto peakAfter = [&](const char* frames) {
    const auto r =
        RunGame(With({"--headless", "--scene", "Menu", "--frames", frames, "--report", Report()}));
    EXPECT_EQ(r.code, 0) << r.output;
    return ReadReport()["perf"]["peakRssMb"].get<double>();
  };
  const double short_ = peakAfter("50000");
  const double long_ = peakAfter("1000000");
  // Comparing two runs cancels the memory of start-up. 2 MB over 950 000 frames is about two bytes
  // a frame, so even one small object kept per frame would fail.
  EXPECT_LT(long_ - short_, 2.0) << "MB more after 950 000 more frames (" << short_ << " -> "
                                 << long_ << ")";
}

TEST_F(CommandLineTest, ADamagedLeaderboardFileIsKeptAsideAndTold) {
  fs::create_directories(Data());
  std::ofstream(dir / "data" / "games-service.json") << "{\"boards\": [";
  const auto r = RunGame(With({"--headless", "--frames", "30", "--report", Report()}));
  ASSERT_EQ(r.code, 0) << r.output;
  const auto notices = ReadReport()["saveNotices"];
  ASSERT_EQ(notices.size(), 1u) << notices;
  EXPECT_EQ(
      notices[0].get<std::string>().rfind("Your leaderboard and achievements were damaged", 0), 0u);
  // The suffix after the prefix is left open; exactly one copy must exist, so neither a lost file
  // nor a second copy passes.
  int kept = 0;
  for (const auto& e : fs::directory_iterator(dir / "data"))
    if (e.path().filename().string().rfind("games-service.json.broken-", 0) == 0) ++kept;
  EXPECT_EQ(kept, 1);
}

TEST_F(CommandLineTest, AScriptActsAndTheReportNamesItsMisses) {
  const fs::path script = dir / "walk through.txt";
  std::ofstream(script) << "0.5 click NoSuchButton\n1.0 key tap Escape\n1.2 focus lost\n"
                           "1.3 focus gained\n1.5 resize 1024 600\n";
  const auto r = RunGame(
      With({"--headless", "--scene", "Menu", "--script", script.string(), "--report", Report()}));
  ASSERT_EQ(r.code, 0) << r.output;
  const auto json = ReadReport();
  // The whole array is compared, which also shows that the other four actions were carried out
  // without a miss.
  EXPECT_EQ(json["scriptMisses"],
            nlohmann::json::array(
                {"line 1: 0.5 click NoSuchButton: there is no active object of that name"}));
  // No --frames is given, so the script sets the length: 1.5 s + 0.5 s = 2.0 s, or 120 frames,
  // give or take 2.
  EXPECT_NEAR(json["frames"].get<int>(), 2.0 * 60, 2);  // the last action and half a second

  std::ofstream(script) << "1 jump\n";
  const auto bad = RunGame(With({"--headless", "--script", script.string()}));
  EXPECT_EQ(bad.code, 2) << bad.output;
  EXPECT_EQ(Lines(bad.output), 1) << bad.output;
  EXPECT_NE(bad.output.find("walk through.txt:1: unknown action jump"), std::string::npos)
      << bad.output;
}

TEST_F(CommandLineTest, HelpListsTheOptions) {
  const auto r = RunGame({"--help"});
  EXPECT_EQ(r.code, 0);
  for (const char* option : {"--headless", "--frames", "--dt", "--data-dir", "--scene", "--report",
                             "--script", "--seed"})
    EXPECT_NE(r.output.find(option), std::string::npos) << option;
}

// A level whose file is broken is refused, and the run says so with its exit code.
TEST_F(CommandLineTest, ARefusedLevelIsNotASuccessfulRun) {
  const fs::path content = dir / "content";
  fs::create_directories(content);
  // Works on a copy, so that breaking a level leaves the source tree untouched.
  fs::copy(fs::path(ZELMORVANE_SOURCE_DIR) / "data", content, fs::copy_options::recursive);
  // Besides the broken syntax, the byte 0xff never occurs in valid UTF-8, yet the report read
  // below must still parse as JSON.
  std::ofstream(content / "levels" / "mode1" / "03.json") << "{ \"mode\": 1, broken \x01\xff";
  const auto r = RunGame(
      With({"--headless", "--level", "3", "--mode", "1", "--frames", "30", "--report", Report()}),
      {"ZELMORVANE_CONTENT_DIR=" + content.string()});
  // Exit code 1, not the 2 of a wrong option: the level exists but cannot be loaded, and the
  // report is still written.
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_EQ(ReadReport()["outcome"], "refused");
}

// A first run started straight in a level is set up like one started at the splash, and keeps
// the level it was asked for (without the set-up "Sound" stayed unset and the first pause
// muted the game for good).
TEST_F(CommandLineTest, AFirstRunStartedInALevelIsSetUp) {
  const auto r = RunGame(With({"--headless", "--level", "3", "--frames", "5"}));
  ASSERT_EQ(r.code, 0) << r.output;
  auto opened = engine::PrefsStore::Open((dir / "data" / "prefs.sqlite").string());
  ASSERT_TRUE(opened.store) << opened.error;
  // A missing key becomes a default value, so the comparison can report it instead of following a
  // null pointer.
  auto value = [&](const char* key) -> engine::PrefsStore::Value {
    const engine::PrefsStore::Value* v = opened.store->Find(key);
    return v ? *v : engine::PrefsStore::Value{};
  };
  EXPECT_EQ(value("Sound"), engine::PrefsStore::Value{std::string("On")});
  EXPECT_EQ(value("FirstTime"), engine::PrefsStore::Value{1});
  // The set-up must not put its own starting level over the one asked for.
  EXPECT_EQ(value("Level"), engine::PrefsStore::Value{3});
}

}  // namespace
