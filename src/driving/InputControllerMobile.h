#pragma once
// Feeds the pointer's drag to the RotationController on the same object every frame;
// dragging up turns up.
#include "driving/TouchScreenVal.h"
#include "engine/core/Component.h"

namespace game {

class RotationController;

class InputControllerMobile : public engine::Component {
 public:
  RotationController* RController = nullptr;
  TouchScreenVal touchAim;
  float TouchSensMult = 0.05f;

  void Start() override;
  void Update() override;
};

}  // namespace game
