/*
 * Builds the player's record from the controls and rounds records to whole grid steps.
 * PlayerCarInput returns unrounded values; OnInputGrid is a separate pass through ToInputSteps and
 * back.
 */
#include "driving/CarInput.h"

#include <algorithm>
#include <cmath>

#include "driving/GearManager.h"
#include "driving/SteeringWheel.h"
#include "engine/input/Input.h"

namespace game {

void SetPedal(CarInput& input, float pedal) {
  input.throttle = std::max(pedal, 0.0f);
  input.brake = std::max(-pedal, 0.0f);
}

int32_t ToInputSteps(float value) {
  constexpr float kFarOff = 1 << 20;
  // Infinities and not-a-number become 1048576 steps; the clamp below holds finite values to the
  // same bound, so the integer conversion cannot overflow.
  if (!std::isfinite(value)) return static_cast<int32_t>(kFarOff);
  return static_cast<int32_t>(std::lround(std::clamp(value * kInputSteps, -kFarOff, kFarOff)));
}

float FromInputSteps(int32_t steps) {
  return static_cast<float>(steps) / static_cast<float>(kInputSteps);
}

CarInput OnInputGrid(CarInput input) {
  // Not-a-number becomes 0 before ToInputSteps could send it far off. Example: 0.3 × 128 = 38.4
  // rounds to 38, which gives 0.296875.
  for (float* v : {&input.steer, &input.wheel, &input.throttle, &input.brake})
    *v = FromInputSteps(ToInputSteps(std::isfinite(*v) ? std::clamp(*v, -1.0f, 1.0f) : 0.0f));
  return input;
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
