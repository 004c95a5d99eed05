#include "driving/CarInput.h"

#include <algorithm>

#include "driving/GearManager.h"
#include "driving/SteeringWheel.h"
#include "engine/input/Input.h"

namespace game {

void SetPedal(CarInput& input, float pedal) {
  input.throttle = std::max(pedal, 0.0f);
  input.brake = std::max(-pedal, 0.0f);
}

CarInput PlayerCarInput() {
  CarInput input;
  input.steer = engine::Input::GetAxis("Horizontal");
  if (const SteeringWheel* wheel = SteeringWheel::instance) {
    input.hasWheel = true;
    input.wheel = wheel->GetAngle() / 200;
  }
  SetPedal(input, engine::Input::GetAxis("Vertical"));
  input.gear = GearManager::gearisIn;
  input.handbrake = engine::Input::GetKey(kHandbrakeKey);
  return input;
}

}  // namespace game
