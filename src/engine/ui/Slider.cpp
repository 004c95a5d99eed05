/*
 * Converts between a pointer position, a 0 to 1 fraction and a value in the slider's range. A
 * press or drag runs through SetFromPointer, SetNormalizedValue and SetValue, which stores the
 * value, moves the visuals and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float v) const {
  // The limits may be given in either order; std::clamp needs them sorted.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  const float before = value();
  SetValueWithoutNotify(v);
  // Constrained values are compared, so at 1 in a 0 to 1 range SetValue(5) calls no listener.
  if (value() != before) onValueChanged.Invoke(value());
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Constrain(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue == minValue) return 0;
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
  // t is measured from the left or bottom edge. RightToLeft at a fraction of 0.25 gives t = 0.75,
  // so the fill spans 0.75 to 1 and the handle sits at 0.75.
  const float t = Reversed() ? 1 - normalizedValue() : normalizedValue();
  const int axis = Horizontal() ? 0 : 1;
  if (fillRect) {
    Vec2 lo = fillRect->anchorMin(), hi = fillRect->anchorMax();
    lo[axis] = Reversed() ? t : 0;
    hi[axis] = Reversed() ? 1 : t;
    fillRect->SetAnchors(lo, hi);
  }
  if (handleRect) {
    Vec2 lo = handleRect->anchorMin(), hi = handleRect->anchorMax();
    lo[axis] = hi[axis] = t;
    handleRect->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  const Rect area = rt->rect();
  const Vec2 p = rt->ScreenToLocal(screen);
  const float along = Horizontal() ? (area.width != 0 ? (p.x - area.x) / area.width : 0)
                                   : (area.height != 0 ? (p.y - area.y) / area.height : 0);
  // ToLocal gives infinity for a slider scaled to nothing; such a press leaves the value alone.
  if (!std::isfinite(along)) return;
  SetNormalizedValue(Reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
