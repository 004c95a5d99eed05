/*
 * Merges two independent holds, pointer and mouse button, into one pedal state, and writes the
 * axis only when that state changes.
 */
#include "level/AxisTouchButton.h"

#include "engine/input/Input.h"

namespace game {

void AxisTouchButton::OnPointerDown(const engine::PointerEventData&) {
  if (enabled()) Hold(byPointer_, true);
}

void AxisTouchButton::OnPointerUp(const engine::PointerEventData&) { Hold(byPointer_, false); }

void AxisTouchButton::Update() {
  if (mouseButton >= 0) Hold(byButton_, engine::Input::GetMouseButton(mouseButton));
}

void AxisTouchButton::OnDisable() {
  Hold(byPointer_, false);
  Hold(byButton_, false);
}

void AxisTouchButton::Hold(bool& by, bool on) {
  if (by == on) return;
  const bool was = held();
  by = on;
  // Releasing the button while a finger still holds changes byButton_ but not held(), so the axis
  // keeps axisValue.
  if (held() == was) return;
  engine::Input::SetVirtualAxis(axisName, held() ? axisValue : 0);
  if (onHeld) onHeld(held());
}

}  // namespace game
