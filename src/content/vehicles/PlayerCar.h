#pragma once
// The player's car of a vehicle of data/vehicles.json: the car object with its
// vehicleController tuned as the vehicle says, a body in the vehicle's style and colours
// with head, brake and indicator lamps, four wheels where the vehicle has them, and the
// engine sounds. The car object stands on the ground at its origin, nose along +z; it is
// built inactive and builds its physics rig when the level controller places and opens it.
#include "content/vehicles/VehicleData.h"
#include "engine/core/GameObject.h"

namespace game {

engine::GameObject* BuildPlayerCar(const VehicleData& vehicle,
                                   engine::GameObject* parent = nullptr);

// The friction of the level's ground (the physics layer's default material): with the
// tyres' it sets how hard the car slides to a stop and its top speed.
inline constexpr float kGroundFriction = 0.6f;

}  // namespace game
