#pragma once
// Base of everything drawn on a canvas. A graphic with raycastTarget on is what the pointer
// hits: the event system finds the topmost one under the pointer and hands the event to the
// nearest handler at or above it.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white;
  bool raycastTarget = true;

  // Renderer bookkeeping: the tint of the control that targets this graphic, valid for the
  // interface build numbered `build`.
  struct DrawTint {
    unsigned build = 0;
    Color color;
  };
  mutable DrawTint drawTint;

  RectTransform* rectTransform() const;
  // Active, enabled, a raycast target and covering this canvas point.
  bool HitsCanvasPoint(Vec2 canvasPoint) const;
};

}  // namespace engine
