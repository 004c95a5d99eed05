/*
 * Creates the autopilot object, gives it the route and the car, and fills in the car's figures and
 * the traffic that RouteFollower later reckons with.
 */
#include "content/autopilot/AutopilotSetup.h"

#include "content/autopilot/Autopilot.h"
#include "content/vehicles/VehicleData.h"
#include "driving/vehicleController.h"

namespace game {

void AddAutopilot(const LevelData& level, const std::vector<LevelLayout::Moving>& traffic,
                  engine::GameObject* car, const VehicleData* vehicle) {
  if (!car) return;
  auto* pilot = engine::GameObject::Create("Autopilot")->AddComponent<Autopilot>();
  pilot->route = level.autopilot;
  pilot->Drive(car->GetComponent<vehicleController>());
  if (vehicle) {
    const VehicleTuning& t = vehicle->tuning;
    pilot->pilotCar.steering = t.steering;
    pilot->pilotCar.horsepower = t.horsepower;
    // Tyre and ground friction are averaged: 0.8 on 0.6 gives 0.7.
    pilot->pilotCar.friction = (t.tirePhysicsMat.dynamicFriction + kGroundFriction) * 0.5f;
    // The follower works with half sizes, so the full footprint is halved.
    pilot->pilotCar.half = vehicle->PhysicalFootprint() * 0.5f;
  }
  for (const auto& mover : traffic) pilot->traffic.push_back({mover.object, mover.half});
}

}  // namespace game
