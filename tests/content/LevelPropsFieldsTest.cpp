// The scenery props of a level file: read with their defaults, and refused like every other
// field when they are wrong or stand where the car must go.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "content/level/LevelLoader.h"

using game::ParseLevel;
using nlohmann::json;

namespace {

// The props stand clear of the bay and the start, so each edit below brings in its own fault.
// Breakables, zombies and particles have one entry with optional fields filled in and one that
// leaves them out, which is what the defaults are read from. Obstacles, coins and directions are
// absent, and the level is still accepted without them.
json WithProps() {
  return json::parse(R"({
    "mode": 1, "level": 3, "name": "Props lot", "countdown": 60,
    "ground": {"kind": "parkingLot", "size": {"x": 60, "z": 80}},
    "start": {"position": {"x": 0, "z": -20}, "rotation": 0},
    "bay": {"position": {"x": 0, "z": 10}, "rotation": 0, "size": {"x": 3.5, "z": 6}},
    "stars": [{"x": 0, "z": -10}, {"x": 0, "z": -5}, {"x": 0, "z": 0}],
    "intro": {"duration": 3, "points": [
      {"position": {"x": 0, "y": 20, "z": 20}, "lookAt": {"x": 0, "y": 0, "z": 10}},
      {"position": {"x": 0, "y": 4, "z": -28}, "lookAt": {"x": 0, "y": 0, "z": -20}}]},
    "autopilot": {"legs": [{"gear": "D", "speed": 3, "waypoints": [{"x": 0, "z": 10}]}]},
    "lighting": "dusk",
    "breakables": [{"kind": "barrel", "position": {"x": 8, "z": 0}, "rotation": 30, "swap": true},
                   {"kind": "crate", "position": {"x": -8, "z": 0}}],
    "zombies": [{"position": {"x": 10, "z": 20}, "kind": "skeleton", "population": 3, "area": 12},
                {"position": {"x": -10, "z": 20}}],
    "puddles": [{"position": {"x": 5, "z": -5}, "size": {"x": 3, "z": 2}}],
    "particles": [{"kind": "fire", "position": {"x": -20, "z": 30}},
                  {"kind": "snow", "position": {"x": 0, "z": 0}, "size": 40}],
    "signs": [{"position": {"x": 20, "z": 30}, "rotation": 180, "columns": 4, "rows": 2, "fps": 8}]
  })");
}

TEST(LevelPropsFields, EveryPropIsReadWithItsDefaults) {
  const auto result = ParseLevel(WithProps().dump(), "props.json");
  ASSERT_TRUE(result.ok()) << result.error();
  const game::LevelData& level = result.value();
  EXPECT_EQ(level.lighting, game::Lighting::Dusk);
  ASSERT_EQ(level.breakables.size(), 2u);
  EXPECT_EQ(level.breakables[0].kind, game::BreakableKind::Barrel);
  EXPECT_TRUE(level.breakables[0].swap);
  // The crate has no swap field, and a missing flag reads as false.
  EXPECT_FALSE(level.breakables[1].swap);
  ASSERT_EQ(level.zombies.size(), 2u);
  // The file gives one kind as a plain word, yet it is stored as a list; an entry without a kind,
  // like the second one, gets two kinds.
  EXPECT_EQ(level.zombies[0].kinds, std::vector<game::BaddieKind>{game::BaddieKind::Skeleton});
  EXPECT_EQ(level.zombies[0].population, 3);
  EXPECT_EQ(level.zombies[1].population, 5);  // the spawner's defaults
  EXPECT_EQ(level.zombies[1].area, 20);
  EXPECT_EQ(level.zombies[1].kinds.size(), 2u);
  ASSERT_EQ(level.puddles.size(), 1u);
  ASSERT_EQ(level.particles.size(), 2u);
  // The fire gives no size and gets 1, while the snow keeps its own 40.
  EXPECT_EQ(level.particles[0].size, 1);
  EXPECT_EQ(level.particles[1].size, 40);
  ASSERT_EQ(level.signs.size(), 1u);
  EXPECT_EQ(level.signs[0].fps, 8);
}

TEST(LevelPropsFields, ALevelWithoutPropsPlaysByDay) {
  json level = WithProps();
  // Removes every optional prop field that WithProps sets; a new one added there belongs in this
  // list too, or the level is no longer plain.
  for (const char* key : {"lighting", "breakables", "zombies", "puddles", "particles", "signs"})
    level.erase(key);
  const auto result = ParseLevel(level.dump(), "plain.json");
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value().lighting, game::Lighting::Day);
  EXPECT_TRUE(result.value().zombies.empty());
}

struct BrokenProp {
  // Turned into the test's name below, so two rows must not share it.
  const char* what;
  std::function<void(json&)> breakIt;
  const char* field;
  const char* expected;
};

class BrokenProps : public ::testing::TestWithParam<BrokenProp> {};

// The level is known to pass before the edit, as the first test shows, so a refusal comes from the
// edit alone. The path is matched with the file name before it and a colon after it: a message
// about breakables[1].position would not satisfy a row that names breakables[1].
TEST_P(BrokenProps, AreRefusedNamingTheField) {
  json level = WithProps();
  GetParam().breakIt(level);
  const auto result = ParseLevel(level.dump(), "levels/mode1/03.json");
  ASSERT_FALSE(result.ok());
  const std::string error = result.error();
  EXPECT_NE(error.find(std::string("levels/mode1/03.json: ") + GetParam().field + ": "),
            std::string::npos)
      << error;
  EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// Numbers are tried beyond either end of their range: a population of 50 where 20 is the most, and
// 0 rows where 1 is the least. Rows with an unknown word expect a valid one to be offered in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenProps,
    ::testing::Values(
        BrokenProp{"unknown lighting", [](json& j) { j["lighting"] = "night"; }, "lighting",
                   "\"dusk\""},
        BrokenProp{"unknown breakable", [](json& j) { j["breakables"][0]["kind"] = "vase"; },
                   "breakables[0].kind", "\"crate\""},
        BrokenProp{"swap not a flag", [](json& j) { j["breakables"][0]["swap"] = "yes"; },
                   "breakables[0].swap", "found \"yes\""},
        BrokenProp{"breakable in the bay",
                   [](json& j) {
                     // The exact centre of the bay. The fault lies in the crate's place relative
                     // to the bay, so the message names the whole entry and not a field of it.
                     j["breakables"][1]["position"] = {{"x", 0}, {"z", 10}};
                   },
                   "breakables[1]", "stands in the bay"},
        BrokenProp{"breakable at the start",
                   [](json& j) {
                     // The same point as start.position.
                     j["breakables"][1]["position"] = {{"x", 0}, {"z", -20}};
                   },
                   "breakables[1]", "stands where the car starts"},
        BrokenProp{"too many zombies", [](json& j) { j["zombies"][0]["population"] = 50; },
                   "zombies[0].population", "whole number from 1 to 20"},
        BrokenProp{"unknown zombie kind", [](json& j) { j["zombies"][0]["kind"] = "vampire"; },
                   "zombies[0].kind", "\"skeleton\""},
        BrokenProp{"spawner off the ground",
                   [](json& j) {
                     // The ground ends at z 40, so 200 is far outside. Here the message names the
                     // position field, unlike the rows for the bay and the start.
                     j["zombies"][1]["position"] = {{"x", 0}, {"z", 200}};
                   },
                   "zombies[1].position", "lies outside the ground"},
        BrokenProp{"tiny puddle",
                   [](json& j) {
                     // Only x is below the least size of 0.5; z stays valid, so the message has to
                     // pick out the right one of the two.
                     j["puddles"][0]["size"] = {{"x", 0.1}, {"z", 2}};
                   },
                   "puddles[0].size.x", "from 0.5 to 20"},
        BrokenProp{"unknown particles", [](json& j) { j["particles"][0]["kind"] = "rain"; },
                   "particles[0].kind", "\"snow\""},
        BrokenProp{"fire in the bay",
                   [](json& j) {
                     // One metre off the bay's centre both ways, still inside its half width of
                     // 1.75 and half length of 3. Particles are thus kept out of the bay just as
                     // breakables are.
                     j["particles"][0]["position"] = {{"x", 1}, {"z", 11}};
                   },
                   "particles[0]", "stands in the bay"},
        BrokenProp{"sign without rows", [](json& j) { j["signs"][0]["rows"] = 0; }, "signs[0].rows",
                   "whole number from 1 to 16"},
        BrokenProp{"unknown sign field", [](json& j) { j["signs"][0]["text"] = "PARK"; },
                   "signs[0].text", "unknown field"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "swap not a flag" becomes
      // swap_not_a_flag.
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
