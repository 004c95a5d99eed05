#pragma once
// The twelve vehicles of the garage as data/vehicles.json describes them: the body and its
// colours, where the wheels sit, the tuning of the car's driving rig and what the garage
// shows and asks for it.
#include <string>
#include <vector>

#include "content/json/Result.h"
#include "content/vehicles/BodyShape.h"
#include "driving/VehicleTuning.h"
#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "progress/GameCounts.h"

namespace game {

struct VehicleBody {
  BodyShape shape = BodyShape::Hatchback;
  engine::Vec3 size{1.75f, 1.45f, 3.9f};  // width, height, length
  engine::Color colour;
  engine::Color trimColour{0.12f, 0.13f, 0.15f, 1};  // windows, bumpers
};

// Wheel centres sit at (±track / 2, radius, offset ± wheelbase / 2) from the car's origin on
// the ground, +z being the front.
struct VehicleWheels {
  float radius = 0.32f;
  float width = 0.22f;
  float track = 1.5f;
  float wheelbase = 2.5f;
  float offset = 0;
  engine::Color colour{0.08f, 0.08f, 0.09f, 1};
};

// What the garage shows: price in coins, rewarded videos to unlock, the fills of the speed,
// brake and handling bars (0 … 1) and the top speed in miles per hour. The speed bar is the
// top speed over kFullSpeedBar, so the bar and the figure under it agree. Vehicles 1 to 5
// show the garage's long-standing brake and handling figures. Those of vehicles 6 to 12
// follow their tuning: handling = steering × tireGrip / 10 000, brake = the braking
// deceleration (8 N per horsepower on the car's 110 kg, plus the tyres' sliding friction)
// over 40 m/s², each at most 1. Every top speed is what the car reaches on level ground with
// the accelerator held down.
inline constexpr float kFullSpeedBar = 120;  // mph

struct GarageStats {
  int price = 0;
  int watchNTime = 10;
  float speed = 0, brake = 0, handling = 0;
  float topSpeed = 0;
};

struct VehicleData {
  int number = 1;
  std::string name;
  VehicleBody body;
  VehicleWheels wheels;
  VehicleTuning tuning;
  GarageStats garage;

  // The ground the rig's colliders cover: the wheel spheres stick out past the tyres.
  engine::Vec2 PhysicalFootprint() const {
    return {wheels.track + 2 * wheels.radius, wheels.wheelbase + 2 * wheels.radius};
  }
};

// The friction of the levels' ground (the physics layer's default material): with the
// tyres' it sets how hard a car slides to a stop and its top speed.
inline constexpr float kGroundFriction = 0.6f;

struct VehicleList {
  std::vector<VehicleData> vehicles;  // numbers 1 … 12 in order

  // Vehicle `number`, or null.
  const VehicleData* Find(int number) const;
};

// <content>/vehicles.json
std::string VehiclesPath();
Result<VehicleList> LoadVehicles(const std::string& path);
Result<VehicleList> LoadVehicles();  // from VehiclesPath()
Result<VehicleList> ParseVehicles(const std::string& text, const std::string& name);

// The shipped list, loaded once; null when the file is broken (the reasons are logged).
const VehicleList* ShippedVehicles();

}  // namespace game
