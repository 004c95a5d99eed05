// The garage's vehicle list: the built-in twelve, and a vehicles file merged over them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"
#include "frontend/VehicleCatalog.h"

using game::VehicleCatalog;

namespace {

std::string WriteFile(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path) << text;
  return path.string();
}

TEST(VehicleCatalog, BuiltInListHasTwelveWithTheGaragePrices) {
  const auto list = VehicleCatalog::Placeholder();
  ASSERT_EQ(list.size(), 12u);
  const int prices[] = {0,      1000,   5000,   20000,  50000,  80000,
                        150000, 170000, 190000, 220000, 250000, 275000};
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].price, prices[i]) << i;
    EXPECT_FALSE(list[i].name.empty());
    EXPECT_GT(list[i].topSpeed, 0);
  }
  EXPECT_FLOAT_EQ(list[0].topSpeed, 50);
  EXPECT_FLOAT_EQ(list[4].topSpeed, 40);
}

TEST(VehicleCatalog, FileFieldsReplaceTheBuiltInOnes) {
  const std::string path =
      WriteFile("zelmorvane_vehicles_test.json",
                R"({"vehicles": [{"name": "Tiny", "topSpeed": 44, "bodyColor": "#ff0000",
                        "body": {"length": 3.1}},
                       {"speed": 0.65, "color": [0, 0.5, 1]}]})");
  const auto list = VehicleCatalog::Load(path);
  ASSERT_EQ(list.size(), 12u);
  EXPECT_EQ(list[0].name, "Tiny");
  EXPECT_FLOAT_EQ(list[0].topSpeed, 44);
  EXPECT_FLOAT_EQ(list[0].bodyColor.r, 1);
  EXPECT_FLOAT_EQ(list[0].bodyColor.g, 0);
  EXPECT_FLOAT_EQ(list[0].bodySize.z, 3.1f);
  EXPECT_FLOAT_EQ(list[0].speed, 0.4f);  // not in the file
  EXPECT_FLOAT_EQ(list[1].speed, 0.65f);
  EXPECT_FLOAT_EQ(list[1].bodyColor.b, 1);
  EXPECT_EQ(list[2].name, VehicleCatalog::Placeholder()[2].name);
}

TEST(VehicleCatalog, BrokenOrMissingFileGivesTheBuiltInList) {
  engine::Log::SetQuiet(true);
  for (const std::string& path : {WriteFile("zelmorvane_vehicles_bad.json", "{\"vehicles\": [1,"),
                                  WriteFile("zelmorvane_vehicles_obj.json", "{\"cars\": 3}"),
                                  std::string("/nonexistent/vehicles.json")}) {
    const auto list = VehicleCatalog::Load(path);
    ASSERT_EQ(list.size(), 12u) << path;
    EXPECT_EQ(list[0].name, VehicleCatalog::Placeholder()[0].name) << path;
  }
}

}  // namespace
