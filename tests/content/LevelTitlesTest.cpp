// The menu's level cards read only each level's name, and agree with the full level reader.
#include <gtest/gtest.h>

#include <string>

#include "content/level/LevelLoader.h"
#include "content/level/LevelTitles.h"

namespace {

using game::LevelNameIn;

// Each row pairs a file's text with the name the scan must return, and an empty name covers every
// way of having none: nested only, too long, not a text, or not reached. The scan stops caring
// once it has the name, so text cut off afterwards still gives "Kept", while an error before it
// loses the name.
TEST(LevelTitles, TheNameIsTheLevelFilesTopLevelText) {
  // Sixty characters is the longest name accepted. One more gives an empty result, not a shortened
  // name.
  const std::string sixty(60, 'x');
  struct Case {
    const char* what;
    std::string text;
    std::string name;
  } cases[] = {
      {"first", R"({"name": "First Bay", "mode": 1})", "First Bay"},
      {"after other fields",
       R"({"mode": 1, "ground": {"name": "inner", "size": [1, 2]}, "name": "Late"})", "Late"},
      {"only nested names", R"({"scenery": [{"name": "fence"}], "level": 3})", ""},
      {"sixty characters", "{\"name\": \"" + sixty + "\"}", sixty},
      {"too long", "{\"name\": \"" + sixty + "y\"}", ""},
      {"not a text", R"({"name": {"text": "Bay"}})", ""},
      {"a number", R"({"name": 12})", ""},
      {"broken after the name", R"({"name": "Kept", "mode": )", "Kept"},
      {"broken before the name", R"({"mode": 1,, "name": "Lost"})", ""},
      {"not an object", R"(["name", "Bay"])", ""},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelNameIn(c.text), c.name) << c.what;
}

TEST(LevelTitles, EveryShippedLevelsCardShowsTheNameTheLevelReaderReads) {
  for (int mode = 1; mode <= game::kModeCount; ++mode)
    for (int level = 1; level <= game::kLevelsPerMode; ++level) {
      const auto loaded = game::LoadLevel(mode, level);
      // A level that fails to load ends the test here, because the next line reads its value.
      ASSERT_TRUE(loaded.ok()) << mode << "/" << level;
      EXPECT_EQ(game::LevelTitle(mode, level), loaded.value().name) << mode << "/" << level;
    }
  // Without a level file the title falls back to one made from the level number.
  EXPECT_EQ(game::LevelTitle(3, 1), "LEVEL 1");  // no such mode
}

}  // namespace
