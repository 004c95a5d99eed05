#pragma once
// A fire burning on the ground: its particle systems (on the object and its children) are advanced
// by the physics steps, so they keep the pace of the physics clock.
#include "engine/core/Component.h"

namespace game {

class fireTrail : public engine::Component {
 public:
  void FixedUpdate() override;
};

}  // namespace game
