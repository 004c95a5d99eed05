#pragma once
// Gives a house-ad decoration a coin toss: when created, its animation is switched on with
// probability one half; otherwise it stays as the scene set it.
#include "engine/core/Component.h"

namespace game {

class JRandomAnimator : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
