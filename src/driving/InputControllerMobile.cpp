/*
 * Each frame scales the pointer's drag and passes it on as aim with y negated: at 0.05, a drag of
 * (10, 20) aims (0.5, -1).
 */
#include "driving/InputControllerMobile.h"

#include "driving/RotationController.h"
#include "engine/core/Time.h"

namespace game {

void InputControllerMobile::Start() {
  engine::Time::targetFrameRate = 60;
  if (!RController) RController = GetComponent<RotationController>();
}

void InputControllerMobile::Update() {
  const engine::Vec2 d = touchAim.OnDragDirection(true);
  if (RController) RController->Aim({d.x * TouchSensMult, -d.y * TouchSensMult});
}

}  // namespace game
