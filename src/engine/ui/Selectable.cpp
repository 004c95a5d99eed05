/*
 * Keeps a control's interactable and pressed flags and derives its state and tint from them when
 * asked. Setters return early when nothing changes; otherwise Retint reports the tinted graphic to
 * UiChanges, so the new colour gets drawn.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Selectable::graphic() const {
  return targetGraphic_ ? targetGraphic_ : GetComponent<Graphic>();
}

void Selectable::Retint() const {
  // Component lookup needs an owning object; before there is one, only an explicitly set target
  // can be reported.
  if (const Graphic* g = gameObject() ? graphic() : targetGraphic_) UiChanges::Look(*g);
}

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  Retint();
}

void Selectable::SetColors(const ColorBlock& colors) {
  if (colors == colors_) return;
  colors_ = colors;
  Retint();
}

// Which graphic a control tints is worked out when the interface is walked.
void Selectable::SetTargetGraphic(Graphic* g) {
  if (g == targetGraphic_) return;
  targetGraphic_ = g;
  UiChanges::Structure();
}

void Selectable::SetPressed(bool on) {
  if (on == pressed_) return;
  pressed_ = on;
  Retint();
}

SelectionState Selectable::state() const {
  // Disabled wins over pressed, so a control switched off while held shows the disabled colour.
  if (!interactable_) return SelectionState::Disabled;
  return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::tintColor() const {
  switch (state()) {
    case SelectionState::Pressed:
      return colors_.pressedColor;
    case SelectionState::Disabled:
      return colors_.disabledColor;
    case SelectionState::Normal:
      break;
  }
  return colors_.normalColor;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) SetPressed(true);
}

// Releases without checking IsInteractable, so a control disabled during a press does not stay
// pressed.
void Selectable::OnPointerUp(const PointerEventData&) { SetPressed(false); }

}  // namespace engine
