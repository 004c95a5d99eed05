#pragma once
// The flat-ground fixture of the driving tests: a ground slab (top at y = 0) and the default
// car standing on it, stepped headless at a fixed 50 frames a second with real physics.
#include <gtest/gtest.h>

#include "content/vehicles/CarBuilder.h"
#include "driving/GearManager.h"
#include "driving/vehicleController.h"
#include "driving/wheel.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"

namespace drivingtest {

using engine::GameObject;
using engine::Vec3;
using game::vehicleController;

inline GameObject* FlatGround(float size = 400) {
  GameObject* g = GameObject::Create("Ground");
  g->transform().SetPosition({0, -0.5f, 0});
  g->AddComponent<engine::BoxCollider>()->SetSize({size, 1, size});
  return g;
}

class DrivingTest : public testing::Test {
 protected:
  static constexpr float kDt = 0.02f;
  engine::Host host{kDt};
  vehicleController* car = nullptr;
  game::VehicleData vehicle = game::StandardCar();
  std::string carName = "Car";

  // The car on the ground facing `yaw` degrees, given a second to settle.
  void BuildScene(float yaw = 0, Vec3 at = {0, 0, 0}) {
    game::GearManager::gearisIn = 1;
    host.Build([&] {
      FlatGround();
      GameObject* o = game::BuildCar(vehicle, carName, at, engine::AngleAxis(yaw, {0, 1, 0}));
      car = o->GetComponent<vehicleController>();
    });
    host.StepSeconds(1);
  }
  void Drive(float vertical, float horizontal, float seconds) {
    host.SetAxis("Vertical", vertical);
    host.SetAxis("Horizontal", horizontal);
    host.StepSeconds(seconds);
    host.SetAxis("Vertical", 0);
    host.SetAxis("Horizontal", 0);
  }
  Vec3 Position() const { return car->physicsBody->transform().position(); }
  Vec3 Forward() const { return car->physicsBody->transform().forward(); }
  float Heading() const {
    const Vec3 f = Forward();
    return std::atan2(f.x, f.z) * engine::kRad2Deg;
  }
  float Speed() const { return glm::length(car->rbody->velocity()); }
  int WheelsDown() const { return car->touchLB + car->touchLF + car->touchRB + car->touchRF; }
};

}  // namespace drivingtest
