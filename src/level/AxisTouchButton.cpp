/*
 * Remembers in held_ whether this pedal wrote the axis, so that only its own press is undone.
 */
#include "level/AxisTouchButton.h"

#include "engine/input/Input.h"

namespace game {

void AxisTouchButton::OnPointerDown(const engine::PointerEventData&) {
  if (!enabled()) return;
  held_ = true;
  engine::Input::SetVirtualAxis(axisName, axisValue);
}

void AxisTouchButton::OnPointerUp(const engine::PointerEventData&) { Release(); }

void AxisTouchButton::OnDisable() { Release(); }

void AxisTouchButton::Release() {
  // Disabling an untouched pedal must not zero an axis another holds.
  if (!held_) return;
  held_ = false;
  engine::Input::SetVirtualAxis(axisName, 0);
}

}  // namespace game
