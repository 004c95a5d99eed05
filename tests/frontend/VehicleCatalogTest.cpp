// The garage's vehicle list: the built-in twelve, and the list the content installs.
#include <gtest/gtest.h>

#include "frontend/VehicleCatalog.h"

using game::VehicleCatalog;

namespace {

TEST(VehicleCatalog, BuiltInListHasTwelveWithTheGaragePrices) {
  const auto list = VehicleCatalog::Placeholder();
  // Guards the loop, which reads prices by the same index. Prices are compared by position, so a
  // reordered list fails too.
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

TEST(VehicleCatalog, AListOfTwelveReplacesTheBuiltInOneAndOtherListsAreRefused) {
  // The installed list outlives this test, so a copy is kept and put back on the last line;
  // otherwise later users would see "Tiny".
  const auto before = VehicleCatalog::All();
  auto list = VehicleCatalog::Placeholder();
  list[0].name = "Tiny";
  list[0].topSpeed = 44;
  EXPECT_TRUE(VehicleCatalog::Use(list));
  EXPECT_EQ(VehicleCatalog::All()[0].name, "Tiny");
  EXPECT_FLOAT_EQ(VehicleCatalog::All()[0].topSpeed, 44);
  // Eleven entries must be refused as a whole. The changed first name would show up if any part of
  // the list were taken over.
  list.pop_back();
  list[0].name = "Eleven";
  EXPECT_FALSE(VehicleCatalog::Use(list));
  EXPECT_EQ(VehicleCatalog::All()[0].name, "Tiny");
  VehicleCatalog::Use(before);
}

}  // namespace
