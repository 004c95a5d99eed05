#pragma once
// Fills the garage's tables from the vehicle data (data/vehicles.json): the names, prices and
// their captions, video counts, bars and top speeds of vehicles 1 to 12, and opens the garage
// for sale. Without the data (a broken file) the garage sells nothing: the player is told on
// screen, the file's problems are in the log, and the vehicles owned, the coins and the levels
// stay as they were.
namespace game {

class Menu;
struct VehicleList;

// True when `list` (the shipped one unless given) filled the tables.
bool FillGarageTables(Menu& menu);
bool FillGarageTables(Menu& menu, const VehicleList* list);

}  // namespace game
