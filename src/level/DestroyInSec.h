#pragma once
// Removes its object two seconds after it is created (sounds and effects made from templates).
#include "engine/core/Component.h"

namespace game {

class DestroyInSec : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
