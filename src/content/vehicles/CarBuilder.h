#pragma once
// The one builder of cars, for the gameplay scene, the menu, the tests and the benchmarks: a
// vehicleController with its body in the vehicle's style and colours, four wheels where the
// data puts them, head, brake and indicator lamps, engine sounds and the data's tuning. The
// car builds its physical rig when it wakes (at once, or when an inactive car is activated).
// Its nose points along +z.
#include <string>
#include <vector>

#include "content/vehicles/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace game {

// A mid-size car with the driving rig's default tuning: it stands in for every vehicle when
// data/vehicles.json is broken, and it is the car the driving tests and benchmarks drive.
VehicleData StandardCar(int number = 1);

// The car `v` named `objectName`, awake, standing on the ground at `position` (under the
// centre of its wheels) and facing `rotation`; the object's origin is at the wheels' centre.
engine::GameObject* BuildCar(const VehicleData& v, const std::string& objectName,
                             engine::Vec3 position = {0, 0, 0},
                             engine::Quat rotation = {1, 0, 0, 0});

// The look of the car alone (body and wheels, no controller), for the menu's turntable and
// car park; its wheels stand on local y = 0.
engine::GameObject* BuildCarModel(engine::GameObject* parent, const std::string& name,
                                  const VehicleData& v);

// The player's car for vehicle `v`, "Car<number>", inactive until the level controller moves
// it to the start and activates it; its origin is on the ground under its wheels.
engine::GameObject* BuildPlayerCar(const VehicleData& v);
// Entry n is vehicle n (entry 0 stays empty); without the vehicles file, the standard car
// stands in for every number.
std::vector<engine::GameObject*> BuildPlayerCars();

}  // namespace game
