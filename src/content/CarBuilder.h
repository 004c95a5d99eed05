#pragma once
// A drivable car as a gameplay scene holds one: the car object with its `vehicleController`,
// a visible body (with head, brake and indicator lamps) and four visible wheels, the
// engine sounds and the tyre and body materials. The car builds its physics rig when it
// wakes (at once, or when the scene or an inactive car is activated).
//
// The car object's origin is the centre of its four wheels, so to stand it on the ground
// place it CarAxleHeight(look) above the ground. Its nose points along local +z.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace game {

struct CarLook {
  std::string name = "Car";
  engine::Vec3 bodySize{1.8f, 1.4f, 4.2f};  // width, height, length in metres
  engine::Color bodyColor = engine::Color::FromBytes(200, 35, 35);
  float wheelRadius = 0.34f;
  float wheelWidth = 0.26f;
  float clearance = 0.22f;  // from the ground to the bottom of the body
};

struct CarTuning {
  float horsepower = 220;
  float steering = 70;
  float tireGrip = 100;
  float tireFriction = 0.6f;  // with the ground's, sets the top speed
  float bodyFriction = 0.3f;
};

struct CarSounds {
  std::shared_ptr<engine::AudioClip> idle;  // may be null: the car is silent then
  std::shared_ptr<engine::AudioClip> reverse;
};

inline float CarAxleHeight(const CarLook& look) { return look.wheelRadius; }

// Builds the car at `position` (its wheels' centre) facing `rotation`.
engine::GameObject* BuildCar(const CarLook& look, const CarTuning& tuning = {}, const CarSounds& sounds = {},
                             engine::Vec3 position = {0, 0, 0}, engine::Quat rotation = {1, 0, 0, 0},
                             engine::GameObject* parent = nullptr);

}  // namespace game
