#include "engine/ui/Selectable.h"

#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Selectable::graphic() const {
  return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

SelectionState Selectable::state() const {
  if (!interactable) return SelectionState::Disabled;
  return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::tintColor() const {
  switch (state()) {
    case SelectionState::Pressed:
      return colors.pressedColor;
    case SelectionState::Disabled:
      return colors.disabledColor;
    case SelectionState::Normal:
      break;
  }
  return colors.normalColor;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

}  // namespace engine
