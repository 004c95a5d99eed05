#pragma once
// Turns its object slowly about the vertical axis: the garage's turntable with the display
// car on it.
#include "engine/core/Component.h"

namespace game::menu {

class Turntable : public engine::Component {
 public:
  float degreesPerSecond = 9;

  void Update() override;
};

}  // namespace game::menu
