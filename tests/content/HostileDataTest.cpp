// Data files written by a careless or hostile hand: each is refused with a line that names the
// file and the field, never by a crash, a hang or unbounded memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/ContentDir.h"
#include "content/json/JsonFile.h"
#include "content/level/ContentCheck.h"
#include "content/level/LevelLoader.h"
#include "content/vehicles/VehicleData.h"
#include "engine/platform/Log.h"
#include "engine/platform/NotificationFile.h"
#include "services/JAds.h"

namespace fs = std::filesystem;

namespace {

// True when at least one line holds the words as a plain substring. Two calls on the same list may
// be satisfied by two different lines, so words that must stand together belong in one call.
bool Mentions(const std::vector<std::string>& lines, const std::string& words) {
  for (const auto& line : lines)
    if (line.find(words) != std::string::npos) return true;
  return false;
}

std::string All(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// Bytes are read as unsigned so that those from 0x80 up pass; where char is signed they would be
// negative and count as control characters. Whether such bytes form valid UTF-8 is not tested
// here.
bool Printable(const std::string& line) {
  for (unsigned char c : line)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

struct NumberCase {
  const char* text;
  const char* line;  // the start of the problem line
};

class HugeNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(HugeNumbers, NameTheFileAndTheField) {
  const auto result = game::ParseLevel(GetParam().text, "f.json");
  ASSERT_FALSE(result.ok());
  // rfind with position 0 can match only at the very start, so this is a prefix test and the rest
  // of the message is left open.
  EXPECT_EQ(result.error().rfind(GetParam().line, 0), 0u) << result.error();
}

// A double ends near 1.8e308, so 1e309 does not fit in one. Where no field name exists the place
// is given by index, [1][1] being the second entry of the second list, and a lone number is called
// (top level).
INSTANTIATE_TEST_SUITE_P(
    Levels, HugeNumbers,
    ::testing::Values(NumberCase{R"({"mode": 1e309})", "f.json: mode: expected a number"},
                      NumberCase{R"({"bay": {"size": {"x": 3, "z": -1e400}}})",
                                 "f.json: bay.size.z: expected a number"},
                      NumberCase{R"({"coins": [{"x": 1}, 1e309]})", "f.json: coins[1]: "},
                      NumberCase{R"([[1], [2, 1e999]])", "f.json: [1][1]: "},
                      NumberCase{R"(1e309)", "f.json: (top level): "}));

TEST(HostileData, AHugeNumberInTheVehicleListIsAProblemNotAnAbort) {
  nlohmann::json doc = nlohmann::json::parse(std::ifstream(game::ContentPath("vehicles.json")));
  // dump() without an indent writes no spaces, so the key is followed at once by its colon,
  // however the file on disk is laid out.
  std::string text = doc.dump();
  const std::string field = "\"horsepower\":";
  const size_t at = text.find(field);
  // Must stop the test before the insert: npos plus the 13 characters of the field would wrap
  // round to 12.
  ASSERT_NE(at, std::string::npos);
  // The old value moves to a new key, which keeps the text well formed: "horsepower":250 would
  // become "horsepower":1e309,"x":250.
  text.insert(at + field.size(), "1e309,\"x\":");
  const auto result = game::ParseVehicles(text, "vehicles.json");
  ASSERT_FALSE(result.ok());
  EXPECT_TRUE(Mentions(result.problems(), "vehicles.json: vehicles[0].")) << result.error();
  EXPECT_TRUE(Mentions(result.problems(), "tuning.horsepower: expected a number"))
      << result.error();
}

TEST(HostileData, DeepNestingIsRefusedWithoutGrowingMemory) {
  // 80 KB of brackets once took gigabytes; now the depth limit stops it at once.
  for (const char* open : {"[", "{\"a\":"}) {
    std::string text;
    for (int i = 0; i < 80000; ++i) text += open;
    // The brackets are never closed, so the text is broken in a second way; the message must still
    // be about the depth.
    const auto result = game::ParseLevel(text, "deep.json");
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(Mentions(result.problems(), "nested deeper than 64")) << result.error();
  }
  std::string fine = "{\"mode\": ";
  for (int i = 0; i < 60; ++i) fine += "[";
  for (int i = 0; i < 60; ++i) fine += "]";
  // 60 lists inside one object make 61 levels, under the limit of 64. A list is no valid mode, so
  // the level may be refused; only a complaint about nesting fails the test.
  const auto result = game::ParseLevel(fine + "}", "ok.json");
  EXPECT_FALSE(Mentions(result.problems(), "nested")) << result.error();
}

// A scratch folder with odd things where files should be.
struct Scratch {
  // The process id keeps test processes that run side by side out of each other's folder.
  fs::path dir = fs::path(::testing::TempDir()) / ("hostile_" + std::to_string(getpid()));
  Scratch() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // remove_all deletes a link itself and does not follow it, so /dev/zero is left alone.
  ~Scratch() { fs::remove_all(dir); }
  std::string operator/(const char* name) const { return (dir / name).string(); }
};

TEST(HostileData, OnlyRegularFilesAreReadAndNeverWaitedOn) {
  Scratch s;
  // Opening a pipe for reading normally waits for a writer, and none comes here, so a plain open
  // would hang the test.
  ASSERT_EQ(mkfifo((s / "fifo.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", s / "zero.json");
  fs::create_directories(s / "folder.json");
  // The link points to itself, so resolving it fails; a link's target need not exist when the link
  // is made.
  fs::create_symlink(s / "loop.json", s / "loop.json");
  struct Case {
    const char* name;
    const char* words;
  } cases[] = {{"fifo.json", "is not a regular file"},
               {"zero.json", "is not a regular file"},
               {"folder.json", "is a folder, not a file"},
               {"loop.json", "cannot be opened (Too many levels of symbolic links)"}};
  for (const Case& c : cases) {
    game::Problems problems(s / c.name);
    EXPECT_FALSE(game::JsonFile::Read(s / c.name, problems));
    EXPECT_TRUE(Mentions(problems.lines(), c.words)) << c.name << ": " << All(problems.lines());
  }
}

TEST(HostileData, SettingsAndRemindersAreOnlyReadFromRegularFiles) {
  Scratch s;
  ASSERT_EQ(mkfifo((s / "fifo.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", s / "zero.json");
  engine::Log::SetQuiet(true);
  for (const char* name : {"fifo.json", "zero.json"}) {
    EXPECT_FALSE(game::JAds::ReadFile(s / name)) << name;  // once: waited, or read forever
    EXPECT_TRUE(engine::NotificationFile::Load(s / name).pending.empty()) << name;
  }
  engine::Log::SetQuiet(false);
}

TEST(HostileData, TheSizeCapCountsTheBytesRead) {
  Scratch s;
  std::ofstream(s / "big.json") << "[1,2,3,4,5]";
  std::string text;
  game::Problems problems(s / "big.json");
  EXPECT_FALSE(game::JsonFile::ReadText(s / "big.json", 10, text, problems));
  EXPECT_TRUE(Mentions(problems.lines(), "is larger than 10 bytes")) << All(problems.lines());
  game::Problems fits(s / "big.json");
  // The file holds 11 bytes: a cap of 10 refused it above and a cap of 11 takes it, so the cap
  // itself is still allowed.
  EXPECT_TRUE(game::JsonFile::ReadText(s / "big.json", 11, text, fits));
  EXPECT_EQ(text, "[1,2,3,4,5]");
}

TEST(HostileData, TheCheckReportsOddEntriesAndGoesOn) {
  Scratch s;
  fs::copy(game::ContentDir(), s.dir / "data", fs::copy_options::recursive);
  const fs::path levels = s.dir / "data/levels";
  // The real file has to go first, since mkfifo fails when the name is taken.
  fs::remove(levels / "mode1/01.json");
  ASSERT_EQ(mkfifo((levels / "mode1/01.json").c_str(), 0600), 0);
  fs::remove(levels / "mode1/02.json");
  fs::create_symlink(levels / "mode1/02.json", levels / "mode1/02.json");
  fs::create_symlink("loop", levels / "loop");
  const auto report = game::CheckContent((s.dir / "data").string());
  EXPECT_TRUE(Mentions(report.problems, "mode1/01.json: is not a regular file"))
      << All(report.problems);
  EXPECT_TRUE(Mentions(report.problems, "mode1/02.json: cannot be opened")) << All(report.problems);
  EXPECT_TRUE(Mentions(report.problems, "levels/loop: not a level")) << All(report.problems);
  // The two spoilt levels are part of this count: a level that cannot be read is still counted as
  // checked.
  EXPECT_EQ(report.levelsChecked, 32);
  EXPECT_EQ(report.vehiclesChecked, 12);
}

TEST(HostileData, ProblemLinesHoldNoControlCharactersAndAreValidText) {
  const std::string binary(
      "\x7f"
      "ELF\x01\x02\xff\xfe\x1b[2J\n\x9b",
      13);
  const std::string escapes =
      R"({"name": "\u001b[31mred\u0007", "mode": "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"})";
  for (const std::string& text : {binary, escapes}) {
    // The file name carries control characters too, as it is repeated in the problem lines.
    const auto result = game::ParseLevel(text, "bad\x1b]0;title\x07.json");
    ASSERT_FALSE(result.ok());
    for (const auto& line : result.problems()) {
      EXPECT_TRUE(Printable(line)) << line;
      // dump() throws on a string that is not valid UTF-8, which makes it the test for valid text.
      EXPECT_NO_THROW((void)nlohmann::json(line).dump()) << line;
    }
  }
}

}  // namespace
