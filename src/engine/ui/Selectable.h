#pragma once
// A UI control the player can press. It shows its state by tinting its target graphic
// (the renderer multiplies the graphic's colour by tintColor()). A control that is not
// interactable still takes the pointer, so nothing behind it reacts, but does nothing.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

class Graphic;

enum class SelectionState { Normal, Pressed, Disabled };

struct ColorBlock {
  Color normalColor = Color::white;
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

class Selectable : public Component, public IPointerHandler {
 public:
  Selectable() { SetDrawRole(DrawRole::Selectable); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  Graphic* targetGraphic() const { return targetGraphic_; }  // null: the Graphic on this object
  void SetTargetGraphic(Graphic* g);

  Graphic* graphic() const;
  SelectionState state() const;
  Color tintColor() const;
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override { pressed_ = false; }

 private:
  // The tint may have changed: the target graphic looks different.
  void Retint() const;
  void SetPressed(bool on);

  bool interactable_ = true;
  ColorBlock colors_;
  Graphic* targetGraphic_ = nullptr;
  bool pressed_ = false;
};

}  // namespace engine
