/*
 * Copies the vehicle list into the menu's parallel tables, one per figure, all indexed by vehicle
 * number. A null list closes the sale, logs the reason and leaves the tables untouched.
 */
#include "content/vehicles/GarageVehicles.h"

#include <utility>

#include "content/vehicles/VehicleData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Toast.h"
#include "frontend/Menu.h"
#include "frontend/NumberText.h"

namespace game {

namespace {

// Grows the table only when needed, so filling in any order works: index 3 on an empty table makes
// four entries, the first three default values. The index must not be negative.
template <class T>
void Put(std::vector<T>& table, int i, T value) {
  if (table.size() <= static_cast<size_t>(i)) table.resize(static_cast<size_t>(i) + 1);
  table[static_cast<size_t>(i)] = std::move(value);
}

}  // namespace

bool FillGarageTables(Menu& m) { return FillGarageTables(m, ShippedVehicles()); }

bool FillGarageTables(Menu& m, const VehicleList* list) {
  m.garageOnSale = list != nullptr;
  if (!list) {
    engine::Log::Line("the garage sells nothing: the vehicles file " + VehiclesPath() +
                      " is broken (its problems are above)");
    static bool told = false;  // once a run, not at every visit to the menu
    // The exchange returns the old value and sets the flag in one step, so only the first failure
    // shows the notice, while the log line is written each time.
    if (!std::exchange(told, true))
      engine::Toast::ShowNotice("THE GARAGE IS CLOSED",
                                "The vehicles file is damaged: reinstall the game. Your cars, "
                                "coins and levels are kept.",
                                8);
    return false;
  }
  for (const VehicleData& v : list->vehicles) {
    const int i = v.number;
    const GarageStats& g = v.garage;
    Put(m.vehicleName, i, v.name);
    Put(m.price, i, g.price);
    Put(m.priceInString, i, IndianGrouping(g.price));
    Put(m.watchNTime, i, g.watchNTime);
    Put(m.speed, i, g.speed);
    Put(m.brake, i, g.brake);
    Put(m.handling, i, g.handling);
    Put(m.topSpeed, i, g.topSpeed);
  }
  return true;
}

}  // namespace game
