#pragma once
// Poses a zombie's or skeleton's low-poly figure from its animator: rising out of the ground
// once "alive" is set, swinging its legs and arms while "walk" is set (faster and bent
// forward when the animator runs fast, as in a charge), and swaying while it stands. The
// figure's limbs hang from pivots named "HipL", "HipR", "ShoulderL" and "ShoulderR".
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

class ZombieBody : public engine::Component {
 public:
  float climbSeconds = 1.5f;  // as long as the zombie's climb-out
  float climbDepth = 1.9f;    // how deep it lies before it rises

  void Start() override;
  void Update() override;

 private:
  void Pose(float dt);
  engine::Animator* anim_ = nullptr;
  engine::Transform* hips_[2] = {nullptr, nullptr};
  engine::Transform* shoulders_[2] = {nullptr, nullptr};
  bool wasAlive_ = false;
  float risen_ = 0;  // seconds since it started to rise
  float phase_ = 0;  // of the stride
};

}  // namespace game
