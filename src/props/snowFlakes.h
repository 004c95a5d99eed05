#pragma once
// Snow falling round a spot: its particle systems (on the object and its children) are advanced
// by the physics steps, so they keep the pace of the physics clock.
#include "engine/core/Component.h"

namespace game {

class snowFlakes : public engine::Component {
 public:
  void FixedUpdate() override;
};

}  // namespace game
