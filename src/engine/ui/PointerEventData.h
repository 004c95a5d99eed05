#pragma once
// What a pointer event tells its handler. Positions are screen pixels, origin top-left,
// y downwards (see Screen.h); RectTransform::ScreenToLocal turns them into element space.
#include "engine/core/MathUtil.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;  // the mouse, or one finger
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  // movement since the previous event of this pointer
  Vec2 pressPosition{0, 0};
  GameObject* pointerPress = nullptr;  // the handler's object that took the press
  GameObject* pointerEnter = nullptr;  // the graphic's object under the pointer now, or null
  bool dragging = false;
};

}  // namespace engine
