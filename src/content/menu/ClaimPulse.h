#pragma once
// The claim button's animation: while the button's Animator is enabled (the claimable day) the
// button breathes gently; otherwise it rests at its own size.
#include "engine/core/Component.h"

namespace game::menu {

class ClaimPulse : public engine::Component {
 public:
  float amount = 0.06f;  // of the button's size
  float speed = 5;       // radians per second

  void Update() override;

 private:
  bool resting_ = true;
};

}  // namespace game::menu
