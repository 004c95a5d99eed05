#pragma once
// Drives its object at a walking pace along its local +z from `start` for `length` metres,
// then starts over: a car passing slowly through the menu's car park. Both ends lie outside
// the menu camera's view, so the jump back is never seen.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace game::menu {

class Cruise : public engine::Component {
 public:
  engine::Vec3 start{0, 0, 0};
  float length = 40;
  float speed = 2.5f;  // metres a second

  void Update() override;

 private:
  float travelled_ = 0;
};

}  // namespace game::menu
