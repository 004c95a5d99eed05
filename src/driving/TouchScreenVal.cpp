/*
 * Turns the pointer's position into a drag vector measured from a reference point that a new press
 * resets, so the first frame of a press gives zero.
 */
#include "driving/TouchScreenVal.h"

#include "engine/input/Input.h"

namespace game {

engine::Vec2 TouchScreenVal::OnDragDirection(bool fixdrag) {
  using engine::Input;
  engine::Vec2 result{0, 0};
  buttonPosition = buttonPositionInitial;
  const engine::Vec2 pointer = Input::pointerPosition;
  if (Input::GetMouseButtonDown(0)) {
    controllerPositionNext = pointer;
    controllerPositionTemp = pointer;
    buttonPosition = pointer;
    IsPressed = true;
  }
  if (Input::GetMouseButton(0)) {
    controllerPositionNext = pointer;
    result = controllerPositionNext - controllerPositionTemp;
    // A jump of 100 pixels then held still gives 100, 50, 25 and so on.
    if (fixdrag) controllerPositionTemp += (controllerPositionNext - controllerPositionTemp) * 0.5f;
    buttonPosition = controllerPositionNext;
    IsPressed = true;
  } else {
    IsPressed = false;  // a lifted pointer is no longer pressed
  }
  return result;
}

}  // namespace game
