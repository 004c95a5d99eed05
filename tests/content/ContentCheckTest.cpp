/*
 * Runs the content check on the shipped data, which must pass, then on a copy damaged in four
 * ways, which must give one problem line per damage.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/ContentDir.h"
#include "content/level/ContentCheck.h"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped data that a test may break (one per process: test runs of other
// checkouts share the temporary folder).
struct ContentCopy {
  fs::path dir = fs::path(::testing::TempDir()) / ("content_copy_" + std::to_string(getpid()));
  ContentCopy() {
    // fs::copy without an overwrite option throws on a file that already exists, so leftovers
    // under the same process id go first.
    fs::remove_all(dir);
    fs::copy(game::ContentDir(), dir, fs::copy_options::recursive);
  }
  ~ContentCopy() { fs::remove_all(dir); }
};

TEST(ContentCheck, TheShippedDataIsFine) {
  const auto report = game::CheckContent(game::ContentDir());
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
  EXPECT_EQ(report.levelsChecked, 32);
  EXPECT_EQ(report.vehiclesChecked, 12);
}

TEST(ContentCheck, EveryBrokenOrMissingOrStrayFileIsReported) {
  ContentCopy copy;
  // The temporary stream closes at the semicolon, so the text is written before the check reads
  // it.
  std::ofstream(copy.dir / "levels/mode1/05.json") << "{\"mode\": 1,";
  fs::remove(copy.dir / "levels/mode2/16.json");
  std::ofstream(copy.dir / "levels/mode2/17.json") << "{}";
  std::ofstream(copy.dir / "vehicles.json") << "{\"vehicles\": []}";
  const auto report = game::CheckContent(copy.dir.string());
  ASSERT_EQ(report.problems.size(), 4u);
  auto reported = [&](const std::string& file, const std::string& words) {
    for (const auto& line : report.problems) {
      if (line.find(file) != std::string::npos && line.find(words) != std::string::npos) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(reported("mode1/05.json:1:12", "not valid JSON"));
  EXPECT_TRUE(reported("mode2/16.json", "cannot be opened"));
  EXPECT_TRUE(reported("mode2/17.json", "not a level of the game"));
  EXPECT_TRUE(reported("vehicles.json", "a list of 12 objects"));
}

}  // namespace
