#pragma once
// An object animated by a floor button: "AnimateIn" and "AnimateOut" (sent by name) set the
// animator's integer "Index" to 1 and 0.
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

class Controller : public engine::Component {
 public:
  engine::Animator* anim = nullptr;

  void Start() override;
  void AnimateIn();
  void AnimateOut();

  ENGINE_NAMED_METHODS(Controller, ENGINE_NAMED(Controller, AnimateIn),
                       ENGINE_NAMED(Controller, AnimateOut))
};

}  // namespace game
