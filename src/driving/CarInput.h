#pragma once
// What the driver asks of the car for one physics step: one record, whoever drives. The
// player's controls fill it from the "Horizontal" and "Vertical" axes (the on-screen pedals,
// the keys, a game controller), the on-screen wheel, the gear selector and the handbrake key;
// the autopilot and a replay fill it themselves. The car reads nothing else.
#include <cstdint>

#include "engine/input/Key.h"

namespace game {

struct CarInput {
  float steer = 0;         // -1 (full left) .. +1 (full right)
  float wheel = 0;         // the on-screen wheel's turn over 200 degrees, when hasWheel
  bool hasWheel = false;   // an on-screen wheel exists: the car steers toward it as well
  float throttle = 0;      // 0 .. 1
  float brake = 0;         // 0 .. 1
  int gear = 1;            // as GearManager::gearisIn: 1 drive, -1 reverse, 0 park
  bool handbrake = false;  // a full brake, whatever the pedal says

  // The pedal as one value, -1 (full brake) .. +1 (full throttle).
  float Pedal() const { return handbrake ? -1.0f : throttle - brake; }
  bool Braking() const { return brake > 0 || handbrake; }
  bool operator==(const CarInput&) const = default;
};

// Drives the car instead of the player's controls: true when it filled the record this step,
// false to leave the step to the player's controls.
class CarInputSource {
 public:
  virtual bool FillCarInput(CarInput& input) = 0;

 protected:
  ~CarInputSource() = default;
};

// Told of the record the car drives by, every physics step (a recording of the run).
class CarInputListener {
 public:
  virtual void OnCarInput(const CarInput& input) = 0;

 protected:
  ~CarInputListener() = default;
};

// The handbrake is held on this key: Space, and a game controller's right shoulder button
// (the menus press their chosen button with Space, but no button takes the focus while
// driving).
inline constexpr engine::Key kHandbrakeKey = engine::Key::Space;

// The record on the grid the car tells apart: steering, wheel and pedals in steps of
// 1/kInputSteps of their travel (under a degree of the on-screen wheel, under 1 % of the
// accelerator). The car drives by every record put on the grid, whoever filled it, so a
// replay holds exactly what the car drove by, in a few bits a step.
inline constexpr int kInputSteps = 128;
CarInput OnInputGrid(CarInput input);
// A value as a whole number of grid steps; a value far off the travel (or not a number)
// comes out far off it too, so that a record no control could give stays one.
int32_t ToInputSteps(float value);
float FromInputSteps(int32_t steps);

// The player's controls as they stand: the axes, the on-screen wheel, the gear and the
// handbrake.
CarInput PlayerCarInput();
// A pedal value (-1 .. +1, an axis) as throttle and brake.
void SetPedal(CarInput& input, float pedal);

}  // namespace game
