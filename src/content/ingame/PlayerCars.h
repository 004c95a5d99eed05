#pragma once
// The player's cars of the gameplay scene: one inactive car per vehicle number of
// data/vehicles.json, each a vehicleController with its body in the vehicle's style and
// colours, four wheels where the data puts them, lamps, engine sounds and the data's
// tuning. The level controller moves the chosen one to the start and activates it, and
// the car builds its physical rig then. A car's origin is on the ground under its wheels.
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

struct VehicleData;

engine::GameObject* BuildPlayerCar(const VehicleData& vehicle);
// Entry n is vehicle n (entry 0 stays empty); without the vehicles file, one default car
// stands in for every number.
std::vector<engine::GameObject*> BuildPlayerCars();

}  // namespace game
