/*
 * Loads level 1 of modes 1 and 2 from the data directory, then feeds LevelFile::Load broken texts
 * through one temporary file, checking that each is refused with a message.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "content/ingame/LevelFile.h"

using game::LevelFile;

namespace {

TEST(LevelFile, TheFirstLevelOfEachModeLoads) {
  for (int mode : {1, 2}) {
    std::string error;
    const std::string path = LevelFile::PathFor(LevelFile::DataDir(), mode, 1);
    const auto level = LevelFile::Load(path, error);
    // Stops before the result is dereferenced below.
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->stars.size(), 3u);
    EXPECT_FALSE(level->obstacles.empty());
    EXPECT_GT(level->bay.size.z, 4.5f);
    EXPECT_FALSE(level->introPath.empty());
  }
}

TEST(LevelFile, ABrokenFileIsRefusedWithTheFileAndTheField) {
  const std::string path = ::testing::TempDir() + "broken_level.json";
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {R"({"bay": {"position": [0, 0, 0]}})", "start: missing"},
      {R"({"start": {"position": [0, 0]}, "bay": {"position": [0, 0, 0]}})",
       "start.position: expected [x, y, z]"},
      {R"({"start": {"position": [0, 0, 0]}, "bay": {"position": [0, 0, 0]},
           "stars": [[0, "up", 0]]})", "stars[0]: expected a number"},
      {R"({"start": )", "parse error"},
  };
  for (const Case& c : cases) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(path) << c.text;
    std::string error;
    EXPECT_FALSE(LevelFile::Load(path, error));
    // Searching back from position 0 matches only there, so the message must begin with the path.
    EXPECT_EQ(error.rfind(path, 0), 0u) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  // With the file gone, the same path now tests a missing file.
  std::remove(path.c_str());
  std::string error;
  EXPECT_FALSE(LevelFile::Load(path, error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

}  // namespace
