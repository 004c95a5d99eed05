/*
 * Drives the car through a route as a state machine. Update moves the phase on and leaves its
 * wishes in steer_ and throttle_, and FillCarInput copies them out when the car asks for input. A
 * leg passes through Shifting, Waiting, Driving and Stopping, then BeginLeg picks the next leg or,
 * after the last, turns to Parking. Drive(vehicleController*) has to come first, because Update
 * does nothing without a car or with an empty route.
 */
#include "content/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "driving/GearManager.h"
#include "driving/SteeringWheel.h"
#include "driving/vehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/host/RunReport.h"
#include "level/GameManager.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kStandstill = 0.05f;  // m/s: slow enough to change gear
constexpr float kMovingTraffic = 0.1f;

}  // namespace

const char* Autopilot::PhaseName(Phase phase) {
  switch (phase) {
    case Phase::WaitingForStart:
      return "waiting for start";
    case Phase::Shifting:
      return "shifting";
    case Phase::Waiting:
      return "waiting";
    case Phase::Driving:
      return "driving";
    case Phase::Stopping:
      return "stopping";
    case Phase::Parking:
      return "parking";
    case Phase::Parked:
      return "parked";
    case Phase::Off:
      return "off";
  }
  return "?";
}

PilotState Autopilot::State() const {
  PilotState s;
  // The physics body is preferred over the car object when there is one, so the follower steers by
  // where the simulated car is.
  const engine::Transform& body =
      car->physicsBody ? car->physicsBody->transform() : car->gameObject()->transform();
  const Vec3 p = body.position(), forward = body.rotation() * engine::kForward;
  s.position = {p.x, p.z};
  s.yaw = HeadingOf({forward.x, forward.z});
  s.speed = car->zVel;
  return s;
}

std::vector<PilotTraffic> Autopilot::MovingTraffic(float dt) {
  std::vector<PilotTraffic> moving;
  lastSeen_.resize(traffic.size());
  for (size_t i = 0; i < traffic.size(); ++i) {
    engine::GameObject* o = traffic[i].object;
    if (!o || !o->activeInHierarchy()) continue;
    const Vec3 p = o->transform().position();
    const Vec2 now{p.x, p.z};
    const std::optional<Vec2> before = lastSeen_[i];
    lastSeen_[i] = now;
    if (!before || dt <= 0) continue;
    const Vec2 velocity = (now - *before) / dt;
    // Movers under 0.1 m/s are left out, so the car does not yield to something standing still.
    if (glm::length(velocity) < kMovingTraffic) continue;
    const Vec3 f = o->transform().rotation() * engine::kForward;
    moving.push_back({now, velocity, traffic[i].half, HeadingOf({f.x, f.z})});
  }
  return moving;
}

void Autopilot::Drive(vehicleController* driven) {
  car = driven;
  if (car) car->inputSource = this;
}

bool Autopilot::FillCarInput(CarInput& input) {
  // Returning false leaves the record untouched.
  if (phase_ == Phase::WaitingForStart || phase_ == Phase::Off) return false;
  input.steer = std::clamp(steer_, -1.0f, 1.0f);
  if (const SteeringWheel* wheel = SteeringWheel::instance) {
    input.hasWheel = true;
    // Full steer asks for an angle of 200, cut to the wheel's own maximum and scaled back: with a
    // maximum of 150, a steer of 1 becomes 0.75.
    input.wheel =
        std::clamp(steer_ * 200, -wheel->maximumSteeringAngle, wheel->maximumSteeringAngle) / 200;
  }
  SetPedal(input, std::clamp(throttle_, -1.0f, 1.0f));
  input.gear = GearManager::gearisIn;
  return true;
}

void Autopilot::Controls(float steer, float throttle) {
  steer_ = steer;
  throttle_ = throttle;
  if (SteeringWheel* wheel = SteeringWheel::instance) {
    wheel->wheelBeingHeld = true;  // the pilot's hand is on it
    wheel->wheelAngle =
        std::clamp(steer * 200, -wheel->maximumSteeringAngle, wheel->maximumSteeringAngle);
  }
}

void Autopilot::LetGo() {
  steer_ = throttle_ = 0;
  if (SteeringWheel* wheel = SteeringWheel::instance) wheel->wheelBeingHeld = false;
}

void Autopilot::OnDisable() { LetGo(); }

void Autopilot::OnDestroy() {
  // Cleared only while this pilot is still the source, so the car keeps no pointer to a destroyed
  // object and a later source is not thrown out.
  if (car && car->inputSource == this) car->inputSource = nullptr;
}

int Autopilot::WantedGear() const {
  return route.legs[static_cast<size_t>(leg_)].gear == RouteGear::Drive ? 1 : -1;
}

void Autopilot::BeginLeg() {
  // leg_ starts at -1, so the first call selects leg 0. With two legs, the third call makes it 2
  // and parking begins.
  ++leg_;
  if (leg_ >= static_cast<int>(route.legs.size())) {
    phase_ = Phase::Parking;
    pressed_ = false;
    return;
  }
  phase_ = Phase::Shifting;
  pressed_ = false;
}

// Runs every frame until the gear matches. A leg in the gear already engaged needs no press and
// goes straight to its wait.
void Autopilot::Shift() {
  Controls(0, 0);
  const int wanted = WantedGear();
  if (GearManager::gearisIn == wanted) {
    const RouteLeg& leg = route.legs[static_cast<size_t>(leg_)];
    // The follower is built only now, so its path starts where the car really stands and not where
    // the last leg was meant to end.
    follower_ = std::make_unique<RouteFollower>(leg, State().position, pilotCar);
    timer_ = leg.wait;
    phase_ = Phase::Waiting;
    return;
  }
  if (pressed_ || !gears) return;  // the knob is on its way
  gears->Press(wanted == 1 ? 'D' : 'R');
  pressed_ = true;
}

void Autopilot::Drive(float dt) {
  const PilotCommand command = follower_->Step(State(), dt, MovingTraffic(dt));
  if (command.arrived) {
    phase_ = Phase::Stopping;
    Controls(0, 0);
    return;
  }
  Controls(command.steer, command.throttle);
}

void Autopilot::Stop() {
  Controls(0, 0);
  // zVel is negative in reverse, hence the absolute value. The next leg, and its gear change,
  // waits for standstill.
  if (std::abs(car->zVel) < kStandstill) BeginLeg();
}

void Autopilot::Park() {
  Controls(0, 0);
  if (std::abs(car->zVel) >= kStandstill) return;
  // One press is enough; pressed_ was cleared by BeginLeg, and later frames just wait for the gear
  // to read 0.
  if (!pressed_ && gears) {
    gears->Press('P');
    pressed_ = true;
  }
  if (GearManager::gearisIn == 0) phase_ = Phase::Parked;
}

void Autopilot::Update() {
  const Phase before = phase_;
  if (!gears) gears = engine::FindObjectOfType<GearManager>();
  const GameManager* gm = GameManager::instance;
  if (!car || route.legs.empty() || phase_ == Phase::Off) return;
  // Checked before the phases, so a result page ends the run from any of them. Off is final: the
  // early return above keeps later frames out.
  if (gm && gm->isPageThere()) {
    LetGo();
    phase_ = Phase::Off;
  } else if (phase_ == Phase::WaitingForStart) {
    if (gm && !gm->stopTimer()) BeginLeg();
  } else {
    const float dt = engine::Time::deltaTime;
    switch (phase_) {
      case Phase::Shifting:
        Shift();
        break;
      case Phase::Waiting:
        Controls(0, 0);
        timer_ -= dt;
        if (timer_ <= 0) phase_ = Phase::Driving;
        break;
      case Phase::Driving:
        Drive(dt);
        break;
      case Phase::Stopping:
        Stop();
        break;
      case Phase::Parking:
        Park();
        break;
      default:
        Controls(0, 0);
        break;
    }
  }
  if (phase_ != before) engine::RunReport::Set("autopilot", PhaseName(phase_));
}

}  // namespace game
