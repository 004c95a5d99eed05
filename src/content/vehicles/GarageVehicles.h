#pragma once
// Fills the garage's tables from data/vehicles.json: the names, prices and their captions,
// video counts, bars and top speeds of vehicles 1 to 12. With a broken file the menu keeps
// its own prices and video counts (the reasons go to the log).
namespace game {

class Menu;

// True when the shipped list filled the tables.
bool FillGarageTables(Menu& menu);

}  // namespace game
