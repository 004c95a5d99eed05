/*
 * Animates the figure by code: Start finds the joints, then each Update reads the animator's flags
 * and speed and sets the model's height, tilt and limb angles from them.
 */
#include "content/props/ZombieBody.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

using engine::Vec3;

void ZombieBody::Start() {
  anim_ = GetComponent<engine::Animator>();
  hips_[0] = transform().Find("HipL");
  hips_[1] = transform().Find("HipR");
  shoulders_[0] = transform().Find("ShoulderL");
  shoulders_[1] = transform().Find("ShoulderR");
}

void ZombieBody::Update() {
  if (anim_) Pose(engine::Time::deltaTime);
}

void ZombieBody::Pose(float dt) {
  const bool alive = anim_->GetBool("alive");
  // Only the change to alive restarts the climb; while not alive, rise is 0 and the body stays at
  // full depth.
  if (alive && !wasAlive_) risen_ = 0;
  wasAlive_ = alive;
  if (alive) risen_ += dt;
  const float rise = alive ? std::min(1.0f, risen_ / climbSeconds) : 0;
  const float climbing = 1 - rise;

  const bool walking = anim_->GetBool("walk");
  const float speed = anim_->speed;
  // Summed up rather than computed from the time, so a change of speed does not make the stride
  // jump.
  phase_ += dt * (walking ? 4.0f * speed : 1.2f);
  // Speed 2 swings 34 degrees; the cap takes over near 3.8.
  const float swing = walking ? std::min(45.0f, 22.0f + 6.0f * speed) : 4.0f;
  const float stride = std::sin(phase_) * swing;
  const float lean = walking ? std::min(25.0f, 4.0f * speed) : 2.0f * std::sin(phase_ * 0.5f);

  // Rising: it comes up out of the ground clawing upwards, then stands.
  transform().SetLocalPosition({0, -climbDepth * climbing * climbing, 0});
  transform().SetLocalEulerAngles({lean + 20 * climbing, 0, 0});
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? 1.0f : -1.0f;
    if (hips_[side]) hips_[side]->SetLocalEulerAngles({stride * sign * rise, 0, 0});
    // Arms reach forward, higher while it claws its way out.
    const float reach = -75 - 70 * climbing + stride * -0.3f * sign;
    if (shoulders_[side]) shoulders_[side]->SetLocalEulerAngles({reach, 0, sign * 6});
  }
}

}  // namespace game
