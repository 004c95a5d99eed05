#pragma once
// Hands the vehicles of data/vehicles.json to the garage, which shows their names, prices,
// bars, top speeds, colours and sizes. A broken file leaves the garage's built-in list (the
// reasons go to the log).
namespace game {

struct VehicleData;
struct VehicleInfo;

VehicleInfo GarageEntry(const VehicleData& vehicle);
// True when the shipped list was installed.
bool InstallGarageVehicles();

}  // namespace game
