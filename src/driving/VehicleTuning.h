#pragma once
// The tuning of the car's driving rig: the configuration fields of vehicleController, named
// as the component names them. The vehicle data fills one per vehicle; a field the data
// leaves out, and a car built without data, keep the standard values below.
#include "engine/core/MathUtil.h"

namespace game {

struct PhysicMaterialData {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0;
};

struct VehicleTuning {
  float horsepower = 220;
  float steering = 70;
  float tireGrip = 100;
  float wheelHangDistance = 1;
  bool wheelTiltWithBody = true;
  engine::Vec3 suspensionLengths{0.4f, 0, 0.4f};
  float suspensionTension = 15;
  float tireTrailWidth = 0.5f;
  bool autoCorrectRot = true;
  bool headsON = true;
  PhysicMaterialData tirePhysicsMat;
  PhysicMaterialData bodyPhysicsMat;
};

inline constexpr VehicleTuning kStandardTuning{};

}  // namespace game
