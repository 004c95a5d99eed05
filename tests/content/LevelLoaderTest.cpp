/*
 * Checks how level JSON is turned into a LevelData or into a list of problems. The table of broken
 * cases edits its own copy of one valid level, writes it back to text and hands it to ParseLevel
 * with a file name that must reappear in the message. Other tests pass hand-written text for
 * mistakes a JSON value cannot hold, such as a syntax error or a repeated key. Those that call
 * LoadLevel go to the disk instead, and two of them need the game's content to be there. The tests
 * share no changing state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/level/LevelLoader.h"

using game::LevelData;
using game::ParseLevel;
using nlohmann::json;

namespace {

// A small level that passes every check; the cases below break one thing each.
json GoodLevel() {
  // The table below leans on these numbers. The ground reaches 30 m to each side of 0, 0 in x and
  // 40 m in z; the bay covers x -1.75 to 1.75 and z 7 to 13; the van covers x 3.05 to 4.95 and z
  // 7.6 to 12.4. The route runs straight from the start to the bay's centre, which is why arrow 0
  // is right. Move one of them and the cases that place things near it need another look.
  return json::parse(R"({
    "mode": 1, "level": 3, "name": "Test lot", "countdown": 60,
    "ground": {"kind": "parkingLot", "size": {"x": 60, "z": 80}},
    "start": {"position": {"x": 0, "z": -20}, "rotation": 0},
    "bay": {"position": {"x": 0, "z": 10}, "rotation": 0, "size": {"x": 3.5, "z": 6}},
    "obstacles": [
      {"kind": "car", "shape": "van", "position": {"x": 4, "z": 10}, "size": {"x": 1.9, "y": 2, "z": 4.8}},
      {"kind": "cone", "position": {"x": -3, "z": 0}, "size": {"x": 0.4, "y": 0.7, "z": 0.4}}
    ],
    "stars": [{"x": 0, "z": -10}, {"x": 0, "z": -5}, {"x": 0, "z": 0}],
    "coins": [{"x": 0, "y": 0.5, "z": 3}],
    "directions": [{"position": {"x": 0, "z": -15}, "size": {"x": 6, "z": 2}, "arrow": 0}],
    "intro": {"duration": 3, "points": [
      {"position": {"x": 0, "y": 20, "z": 20}, "lookAt": {"x": 0, "y": 0, "z": 10}},
      {"position": {"x": 0, "y": 4, "z": -28}, "lookAt": {"x": 0, "y": 0, "z": -20}}]},
    "autopilot": {"legs": [{"gear": "D", "speed": 3, "waypoints": [{"x": 0, "z": 10}]}]}
  })");
}

struct BrokenCase {
  // Also becomes the test's name, so it must stay unique once its punctuation is replaced.
  const char* what;
  // Edits the level in place, before it is written out as text.
  std::function<void(json&)> breakIt;
  const char* field;     // the field the message must name
  const char* expected;  // and a piece of what it must say
};

class BrokenLevel : public ::testing::TestWithParam<BrokenCase> {};

// The field is searched for together with the file name before it and the colon after it, so its
// whole path has to match: a complaint about obstacles[1].size does not pass for obstacles[1].
// Both searches run over the full error text, so an edit may cause further problems without
// failing its case.
TEST_P(BrokenLevel, IsRefusedNamingTheFileTheFieldAndWhatWasExpected) {
  json level = GoodLevel();
  GetParam().breakIt(level);
  const auto result = ParseLevel(level.dump(2), "levels/mode1/03.json");
  ASSERT_FALSE(result.ok());
  const std::string error = result.error();
  EXPECT_NE(error.find(std::string("levels/mode1/03.json: ") + GetParam().field + ": "),
            std::string::npos)
      << error;
  EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// A row names a single field when its value is wrong by itself, and the whole entry, such as
// obstacles[1] or coins[0], when the entry clashes with something else in the level. Rows for
// unknown words look for one of the accepted words in the message, which shows that the choices
// are listed.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenLevel,
    ::testing::Values(
        BrokenCase{"negative size", [](json& j) { j["obstacles"][1]["size"]["x"] = -2; },
                   "obstacles[1].size.x", "expected a number from 0.05 to 200, found -2"},
        BrokenCase{"unknown obstacle kind", [](json& j) { j["obstacles"][0]["kind"] = "tank"; },
                   "obstacles[0].kind", "\"cone\""},
        BrokenCase{"unknown field", [](json& j) { j["bay"]["colour"] = "#ffffff"; }, "bay.colour",
                   "unknown field"},
        BrokenCase{"unknown top-level field", [](json& j) { j["weather"] = "rain"; }, "weather",
                   "unknown field"},
        BrokenCase{"missing bay", [](json& j) { j.erase("bay"); }, "bay",
                   "missing (expected an object)"},
        BrokenCase{"text for a number", [](json& j) { j["start"]["rotation"] = "north"; },
                   "start.rotation", "found \"north\""},
        BrokenCase{"two stars", [](json& j) { j["stars"].erase(2); }, "stars",
                   "expected a list of 3 objects, found 2 entries"},
        BrokenCase{"level out of range", [](json& j) { j["level"] = 17; }, "level",
                   "whole number from 1 to 16"},
        BrokenCase{"fractional level", [](json& j) { j["level"] = 2.5; }, "level", "whole number"},
        BrokenCase{"bad colour", [](json& j) { j["obstacles"][0]["colour"] = "red"; },
                   "obstacles[0].colour", "#rrggbb"},
        BrokenCase{"shape on a cone", [](json& j) { j["obstacles"][1]["shape"] = "van"; },
                   "obstacles[1].shape", "only parked cars"},
        BrokenCase{"unknown car shape", [](json& j) { j["obstacles"][0]["shape"] = "tractor"; },
                   "obstacles[0].shape", "\"hatchback\""},
        BrokenCase{"arrow number", [](json& j) { j["directions"][0]["arrow"] = 9; },
                   "directions[0].arrow", "from 0 to 5"},
        BrokenCase{"gear", [](json& j) { j["autopilot"]["legs"][0]["gear"] = "P"; },
                   "autopilot.legs[0].gear", "one of \"D\", \"R\""},
        BrokenCase{"missing y of a camera point",
                   [](json& j) { j["intro"]["points"][0]["position"].erase("y"); },
                   "intro.points[0].position.y", "missing"},
        BrokenCase{"wrong ground for the mode", [](json& j) { j["mode"] = 2; }, "ground.kind",
                   "\"roadSet\""},
        BrokenCase{"obstacle in the bay",
                   [](json& j) {
                     // The cone at 0.5, 11 is well within the bay's 1.75 m to each side and its z
                     // range of 7 to 13.
                     j["obstacles"][1]["position"] = {{"x", 0.5}, {"z", 11}};
                   },
                   "obstacles[1]", "stands in the bay"},
        BrokenCase{"obstacle on the start",
                   [](json& j) {
                     // Half a metre to the side of the start point and one metre ahead of it, so
                     // under the waiting car.
                     j["obstacles"][1]["position"] = {{"x", 0.5}, {"z", -19}};
                   },
                   "obstacles[1]", "stands where the car starts"},
        BrokenCase{"route that misses the bay",
                   [](json& j) {
                     // The route's only waypoint is also its end. At z 2 it stops 5 m short of the
                     // bay's near edge at z 7.
                     j["autopilot"]["legs"][0]["waypoints"][0] = {{"x", 0}, {"z", 2}};
                   },
                   "autopilot.legs[0].waypoints[0]", "must end inside the bay"},
        BrokenCase{"arrow against the route",
                   [](json& j) { j["directions"][0]["arrow"] = 3; },  // left, on a straight way
                   "directions[0].arrow", "points left but the route there goes ahead"},
        BrokenCase{"arrow away from a bend",
                   [](json& j) {
                     // The bay moves along with the route, so the route still ends at the bay's
                     // centre and the arrow is what remains wrong.
                     j["bay"]["position"] = {{"x", 14}, {"z", -4}};
                     j["bay"]["rotation"] = 90;
                     // nlohmann::json makes an object of a braced list whose entries are all pairs
                     // that begin with a string, and an array of other lists. The inner braces
                     // therefore become points and the outer ones the list of waypoints.
                     j["autopilot"]["legs"][0]["waypoints"] = {{{"x", 0}, {"z", -12}},
                                                               {{"x", 2}, {"z", -6}},
                                                               {{"x", 8}, {"z", -4}},
                                                               {{"x", 14}, {"z", -4}}};
                     j["directions"][0]["arrow"] = 3;  // left, where the route bends right
                   },
                   "directions[0].arrow", "the route there goes"},
        BrokenCase{"star off the ground", [](json& j) { j["stars"][0]["x"] = 45; }, "stars[0]",
                   "outside the ground (60 x 80 m round 0, 0)"},
        BrokenCase{"start off a moved ground",
                   [](json& j) {
                     // The ground now spans z -10 to 70, which leaves the start at z -20 outside.
                     // The message gives the moved centre, 0, 30.
                     j["ground"]["centre"] = {{"x", 0}, {"z", 30}};
                   },
                   "start.position", "outside the ground (60 x 80 m round 0, 30)"},
        BrokenCase{"coin inside a parked car",
                   [](json& j) {
                     // 4, 11 lies inside the van's outline, one metre from its middle.
                     j["coins"][0] = {{"x", 4}, {"z", 11}};
                   },
                   "coins[0]", "inside obstacles[0]"},
        BrokenCase{"list where an object belongs", [](json& j) { j["ground"] = json::array(); },
                   "ground", "expected an object, found an array"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "unknown
      // top-level field" becomes unknown_top_level_field.
      std::string name = info.param.what;
      // isalnum is undefined for negative values other than EOF, hence the cast to unsigned char.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(LevelLoader, AGoodLevelReadsEveryField) {
  const auto result = ParseLevel(GoodLevel().dump(), "good.json");
  ASSERT_TRUE(result.ok()) << result.error();
  const LevelData& level = result.value();
  EXPECT_EQ(level.mode, 1);
  EXPECT_EQ(level.level, 3);
  EXPECT_EQ(level.ground.kind, game::GroundKind::ParkingLot);
  EXPECT_FLOAT_EQ(level.bay.size.x, 3.5f);
  // Sizes are asserted before entries are used, as indexing an empty vector would be undefined.
  ASSERT_EQ(level.obstacles.size(), 2u);
  EXPECT_EQ(level.obstacles[0].kind, game::ObstacleKind::Car);
  EXPECT_EQ(level.obstacles[0].shape, "van");
  EXPECT_FLOAT_EQ(level.obstacles[1].position.y, 0);  // ground positions may leave y out
  EXPECT_FLOAT_EQ(level.stars[2].y, 1);               // pickups float at 1 m unless told
  EXPECT_FLOAT_EQ(level.coins[0].y, 0.5f);
  ASSERT_EQ(level.autopilot.legs.size(), 1u);
  EXPECT_EQ(level.autopilot.legs[0].gear, game::RouteGear::Drive);
  // The leg in the file has no wait, so this is the default.
  EXPECT_FLOAT_EQ(level.autopilot.legs[0].wait, 0);
}

TEST(LevelLoader, ReportsEveryProblemOfAFileAtOnce) {
  json level = GoodLevel();
  level["bay"]["size"]["x"] = 0;
  level["obstacles"][0]["kind"] = "tank";
  level["extra"] = true;
  const auto result = ParseLevel(level.dump(), "f.json");
  ASSERT_FALSE(result.ok());
  // The exact count guards both ways: reading goes on after the first problem, and a bay of zero
  // width does not bring a second complaint, for instance about the route that ends in it.
  EXPECT_EQ(result.problems().size(), 3u) << result.error();
}

TEST(LevelLoader, ASyntaxErrorGivesLineAndColumn) {
  // The comma stands where a value belongs. On the third line two spaces, "level" in its quotes,
  // the colon and a space fill columns 1 to 11, so the comma is at column 12; both counts start at
  // 1.
  const std::string text = "{\n  \"mode\": 1,\n  \"level\": ,\n}";
  const auto result = ParseLevel(text, "broken.json");
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().rfind("broken.json:3:12: not valid JSON", 0), 0u) << result.error();
}

TEST(LevelLoader, AFieldGivenTwiceIsRefused) {
  // Written as text because a json object keeps one value per key, so the repeat would be lost
  // before ParseLevel saw it.
  const std::string text = R"({"mode": 1, "bay": {"size": {"x": 3, "x": 4}}})";
  const auto result = ParseLevel(text, "twice.json");
  ASSERT_FALSE(result.ok());
  // The whole error is this one line, although the text also lacks the ground, the start and more:
  // a repeated field is reported without a list of what is missing.
  EXPECT_EQ(result.error(), "twice.json: bay.size.x: field given twice");
}

TEST(LevelLoader, AMissingFileSaysSo) {
  const auto result = game::LoadLevel("/nonexistent/levels/mode1/01.json");
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().find("cannot be opened"), std::string::npos);
}

TEST(LevelLoader, AFileMustBeTheLevelItsNameSays) {
  // Numbers outside the range give a failed result like a broken file does, so callers need no
  // range check of their own.
  EXPECT_FALSE(game::LoadLevel(1, 0).ok());
  EXPECT_FALSE(game::LoadLevel(3, 1).ok());
  const auto result = game::LoadLevel(1, 1);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value().level, 1);
}

TEST(LevelLoader, EveryShippedLevelLoads) {
  for (int mode = 1; mode <= game::kModeCount; ++mode) {
    for (int level = 1; level <= game::kLevelsPerMode; ++level) {
      const auto result = game::LoadLevel(mode, level);
      // EXPECT rather than ASSERT, so that one run lists each level that fails.
      EXPECT_TRUE(result.ok()) << result.error();
    }
  }
}

}  // namespace
