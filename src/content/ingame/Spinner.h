#pragma once
// Turns its object about the vertical axis and bobs it gently: the look of a pickup.
#include "engine/core/Component.h"

namespace game {

class Spinner : public engine::Component {
 public:
  float degreesPerSecond = 120;
  float bob = 0.12f;  // metres up and down

  void Start() override;
  void Update() override;

 private:
  engine::Vec3 rest_{0, 0, 0};
};

}  // namespace game
