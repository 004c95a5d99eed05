/*
 * Tests whether a graphic can be hit at a canvas point, using the rectangle of the RectTransform
 * beside it.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::HitsCanvasPoint(Vec2 canvasPoint) const {
  if (!raycastTarget || !isActiveAndEnabled()) return false;
  const RectTransform* rt = rectTransform();
  // Without a RectTransform nothing is hit.
  return rt && rt->WorldRect().Contains(canvasPoint);
}

}  // namespace engine
