#pragma once
// Drives the player's car along the level's route as a player would: it fills the car's
// input record (steering and pedals, with its hand on the on-screen wheel so the picture shows
// the steering) and changes gear with the gear selector's buttons. Each leg of the route is driven
// in its gear (RouteFollower); between legs the car stops; after the last one the pilot
// shifts into park and lets the level's parking check finish. It starts when the
// countdown does and lets go of the controls as soon as a result page opens.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/autopilot/RouteFollower.h"
#include "content/level/LevelData.h"
#include "driving/CarInput.h"
#include "engine/core/Component.h"

namespace game {

class GearManager;
class vehicleController;

class Autopilot : public engine::Component, public CarInputSource {
 public:
  enum class Phase { WaitingForStart, Shifting, Waiting, Driving, Stopping, Parking, Parked, Off };

  AutopilotRoute route;
  vehicleController* car = nullptr;
  GearManager* gears = nullptr;
  PilotCar pilotCar;
  // The level's traffic, with each mover's half size on the ground.
  struct Watched {
    engine::GameObject* object;
    engine::Vec2 half;
  };
  std::vector<Watched> traffic;

  Phase phase() const { return phase_; }
  int leg() const { return leg_; }
  static const char* PhaseName(Phase phase);

  // Drives the car while a leg of the route is under way; the player's controls otherwise.
  void Drive(vehicleController* driven);
  bool FillCarInput(CarInput& input) override;

  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BeginLeg();
  void Shift();
  void Drive(float dt);
  void Stop();
  void Park();
  void Controls(float steer, float throttle);
  void LetGo();
  PilotState State() const;
  std::vector<PilotTraffic> MovingTraffic(float dt);
  int WantedGear() const;

  Phase phase_ = Phase::WaitingForStart;
  int leg_ = -1;
  float timer_ = 0;
  bool pressed_ = false;
  float steer_ = 0, throttle_ = 0;
  std::unique_ptr<RouteFollower> follower_;
  std::vector<std::optional<engine::Vec2>> lastSeen_;
};

}  // namespace game
