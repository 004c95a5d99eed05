// The garage tells the truth about the cars: each vehicle, driven flat out on level ground,
// reaches the top speed the garage shows, and the bars of vehicles 6 to 12 follow their
// tuning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/ingame/WorldPhysics.h"
#include "content/vehicles/CarBuilder.h"
#include "content/vehicles/VehicleData.h"
#include "driving/GearManager.h"
#include "driving/vehicleController.h"
#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"

using game::VehicleData;

namespace {

constexpr float kMph = 2.23694f;

// The fastest the car goes in a minute of full throttle in drive, in mph.
float TopSpeed(const VehicleData& v) {
  engine::Host host(1.0f / 60.0f);
  engine::Log::SetQuiet(true);
  engine::Input::Reset();
  game::vehicleController* car = nullptr;
  host.Build([&] {
    game::world::Solid(engine::GameObject::Create("Ground"), {10000, 1, 10000}, {0, -0.5f, 0});
    engine::GameObject* o = game::BuildPlayerCar(v);
    o->SetActive(true);
    car = o->GetComponent<game::vehicleController>();
  });
  game::GearManager::gearisIn = 1;
  engine::Input::SetVirtualAxis("Vertical", 1);
  float top = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    host.Step();
    top = std::max(top, car->zVel);
  }
  engine::Input::Reset();
  return top * kMph;
}

class TopSpeedOf : public ::testing::TestWithParam<int> {};

TEST_P(TopSpeedOf, IsTheOneTheGarageShows) {
  const VehicleData& v = *game::ShippedVehicles()->Find(GetParam());
  EXPECT_NEAR(TopSpeed(v), v.garage.topSpeed, v.garage.topSpeed * 0.03f) << v.name;
}

INSTANTIATE_TEST_SUITE_P(EveryVehicle, TopSpeedOf, ::testing::Range(1, 13));

TEST(GarageBars, OfTheLaterVehiclesFollowTheirTuning) {
  for (int n = 6; n <= 12; ++n) {
    const VehicleData& v = *game::ShippedVehicles()->Find(n);
    const auto& t = v.tuning;
    const float friction = (t.tirePhysicsMat.dynamicFriction + game::kGroundFriction) / 2;
    const float braking = 8 * t.horsepower / 110 + 9.81f * friction;
    EXPECT_NEAR(v.garage.handling, std::min(1.0f, t.steering * t.tireGrip / 10000), 0.01f)
        << v.name;
    EXPECT_NEAR(v.garage.brake, std::min(1.0f, braking / 40), 0.01f) << v.name;
  }
}

}  // namespace
