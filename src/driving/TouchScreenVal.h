#pragma once
// Measures a drag of the mouse or the first finger, frame by frame. Positions are screen
// pixels from the top-left corner.
#include "engine/core/MathUtil.h"

namespace game {

class TouchScreenVal {
 public:
  engine::Vec2 controllerPositionTemp{0, 0};  // the reference point the drag is measured from
  engine::Vec2 controllerPositionNext{0, 0};  // where the pointer is now
  bool IsPressed = false;
  engine::Vec2 buttonPosition{0, 0};
  engine::Vec2 buttonPositionInitial{0, 0};

  // This frame's drag. With fixdrag the reference point closes half the gap each frame, so
  // a pointer held still gives a drag that dies away.
  engine::Vec2 OnDragDirection(bool fixdrag);
};

}  // namespace game
