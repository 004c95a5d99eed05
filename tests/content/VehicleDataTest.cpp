/*
 * Checks that the shipped vehicle list loads, that its garage figures have their fixed values, and
 * that a damaged list is refused with an error naming the field at fault. The damage cases read
 * the shipped file afresh, alter the JSON tree and pass its text to the parser, so they need the
 * file itself to be valid. The last test fills a menu's garage tables and compares them with the
 * same list. Vehicles are looked up by number, from 1 to 12, and not by position.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/vehicles/VehicleData.h"

using game::ParseVehicles;
using nlohmann::json;

namespace {

// Parsed anew on each call, so a case can damage its copy without touching the next one. It gives
// the raw tree, before any of the game's own checks.
json ShippedDocument() {
  std::ifstream in(game::VehiclesPath());
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

TEST(VehicleData, TheShippedListLoads) {
  const auto result = game::LoadVehicles();
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value().vehicles.size(), 12u);
  ASSERT_NE(game::ShippedVehicles(), nullptr);
  EXPECT_EQ(game::ShippedVehicles()->Find(12)->number, 12);
  // A number past the end gives null, so callers can ask without checking the range first.
  EXPECT_EQ(game::ShippedVehicles()->Find(13), nullptr);
}

// The garage's fixed prices and video counts, the stats of the first five vehicles, and a
// speed bar that agrees with every top speed shown.
TEST(VehicleData, TheGarageTableIsTheGamesOwn) {
  // These arrays start at 0 while vehicle numbers start at 1, hence the n - 1 below: vehicle 7 has
  // price[6], which is 150000.
  const int price[] = {0,      1000,   5000,   20000,  50000,  80000,
                       150000, 170000, 190000, 220000, 250000, 275000};
  const int watch[] = {5, 6, 8, 10, 10, 10, 10, 10, 10, 10, 10, 10};
  struct Stats {
    float brake, handling, topSpeed;
  } firstFive[] = {
      {0.9f, 0.6f, 50}, {0.7f, 0.4f, 60}, {0.5f, 0.8f, 75}, {0.65f, 0.6f, 78}, {0.8f, 0.7f, 40}};
  const auto* list = game::ShippedVehicles();
  ASSERT_NE(list, nullptr);
  for (int n = 1; n <= 12; ++n) {
    const auto& g = list->Find(n)->garage;
    EXPECT_EQ(g.price, price[n - 1]) << n;
    EXPECT_EQ(g.watchNTime, watch[n - 1]) << n;
    // The tolerance leaves room for a bar value rounded to two decimals in the data.
    EXPECT_NEAR(g.speed, g.topSpeed / game::kFullSpeedBar, 0.005f) << n;
    // Brake and handling are pinned for the first five vehicles only; price, video count and speed
    // bar are checked for all twelve.
    if (n > 5) continue;
    EXPECT_FLOAT_EQ(g.brake, firstFive[n - 1].brake) << n;
    EXPECT_FLOAT_EQ(g.handling, firstFive[n - 1].handling) << n;
    EXPECT_FLOAT_EQ(g.topSpeed, firstFive[n - 1].topSpeed) << n;
  }
}

// One way to damage the list: breakIt alters the tree, field is the path the error must name, and
// expected is a piece of its explanation.
struct BrokenCase {
  const char* what;
  std::function<void(json&)> breakIt;
  const char* field;
  const char* expected;
};

class BrokenVehicles : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenVehicles, AreRefusedNamingTheField) {
  json doc = ShippedDocument();
  GetParam().breakIt(doc);
  const auto result = ParseVehicles(doc.dump(), "vehicles.json");
  ASSERT_FALSE(result.ok());
  const std::string error = result.error();
  // The colon after the field makes the match exact: an error about "vehicles[0].number" would not
  // pass for one about "vehicles[0]".
  EXPECT_NE(error.find(std::string("vehicles.json: ") + GetParam().field + ": "), std::string::npos)
      << error;
  EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenVehicles,
    ::testing::Values(
        BrokenCase{"eleven", [](json& j) { j["vehicles"].erase(11); }, "vehicles",
                   "a list of 12 objects, found 11 entries"},
        BrokenCase{"out of order", [](json& j) { std::swap(j["vehicles"][0], j["vehicles"][1]); },
                   "vehicles[0].number", "expected 1"},
        BrokenCase{"unknown shape", [](json& j) { j["vehicles"][3]["body"]["shape"] = "tank"; },
                   "vehicles[3].body.shape", "\"pickup\""},
        BrokenCase{"same shape twice",
                   [](json& j) { j["vehicles"][1]["body"]["shape"] = "hatchback"; },
                   "vehicles[1].body.shape", "another vehicle has it"},
        BrokenCase{"same colour twice",
                   [](json& j) {
                     // An exact copy of the colour is the closest there can be, and the later of
                     // the two vehicles gets the blame.
                     j["vehicles"][2]["body"]["colour"] = j["vehicles"][0]["body"]["colour"];
                   },
                   "vehicles[2].body.colour", "too close to the colour of vehicles[0]"},
        BrokenCase{"zero horsepower", [](json& j) { j["vehicles"][0]["tuning"]["horsepower"] = 0; },
                   "vehicles[0].tuning.horsepower", "from 10 to 2000"},
        BrokenCase{"unknown tuning field",
                   [](json& j) { j["vehicles"][0]["tuning"]["turbo"] = true; },
                   "vehicles[0].tuning.turbo", "unknown field"},
        BrokenCase{"bar above full", [](json& j) { j["vehicles"][6]["garage"]["speed"] = 1.5; },
                   "vehicles[6].garage.speed", "from 0 to 1"},
        BrokenCase{"wheels outside the body",
                   [](json& j) { j["vehicles"][0]["wheels"]["track"] = 2.2; },
                   "vehicles[0].wheels.track", "stick out of the body's width"},
        BrokenCase{"too big for the bays",
                   [](json& j) {
                     // The body grows along with the wheelbase, so the wheels still fit within its
                     // length and the refusal is about room.
                     j["vehicles"][9]["wheels"]["wheelbase"] = 4.8;
                     j["vehicles"][9]["body"]["size"]["z"] = 6.5;
                   },
                   "vehicles[9].wheels", "needs more room"},
        BrokenCase{"missing material",
                   [](json& j) { j["vehicles"][4]["tuning"].erase("tirePhysicsMat"); },
                   "vehicles[4].tuning.tirePhysicsMat", "missing"}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in these names, so "out of order"
      // becomes "out_of_order".
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace

#include "content/vehicles/GarageVehicles.h"
#include "frontend/Menu.h"

namespace {

// The garage shows the data file's vehicles, and nothing else decides its prices.
TEST(GarageVehicles, TheGarageTablesComeFromTheDataFile) {
  game::Menu menu;
  ASSERT_TRUE(game::FillGarageTables(menu));
  const auto* list = game::ShippedVehicles();
  for (int n = 1; n <= 12; ++n) {
    const auto& v = *list->Find(n);
    // The menu's tables are indexed by the vehicle number itself, so slot 0 belongs to no vehicle
    // and is not checked.
    const auto i = static_cast<size_t>(n);
    EXPECT_EQ(menu.vehicleName[i], v.name);
    EXPECT_EQ(menu.price[i], v.garage.price);
    EXPECT_EQ(menu.watchNTime[i], v.garage.watchNTime);
    EXPECT_FLOAT_EQ(menu.speed[i], v.garage.speed);
    EXPECT_FLOAT_EQ(menu.topSpeed[i], v.garage.topSpeed);
  }
  // Digits are grouped the Indian way, the last three together and then in twos, so 150000 reads
  // "1,50,000".
  EXPECT_EQ(menu.priceInString[7], "1,50,000");
  EXPECT_EQ(menu.vehicleName[12], "Velocity RS");
}

}  // namespace
