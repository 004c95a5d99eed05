#pragma once
// Builds a car's physical rig from its visible body and wheels, naming every object as the
// level's triggers expect ("colBody", "colSuspension", "colLB", "colLF", "colRB", "colRF",
// "turnLF", "turnRF" and the root objects N + " physics", N + " suspension", N + " wheels").
#include <string>

#include "engine/core/GameObject.h"

namespace game {

class vehicleController;

class VehicleRig {
 public:
  // False (and nothing built) when the car lacks one of its four wheels.
  static bool Build(vehicleController& car);

 private:
  static void BuildWheel(vehicleController& car, engine::GameObject* visible,
                         const std::string& name, int corner);
  static void BuildSuspension(vehicleController& car);
  static void BuildBodyColliders(vehicleController& car);
};

}  // namespace game
