#pragma once
// The feel of a pressed button: while the pointer holds it, the button sinks a little and
// shrinks a touch (a short tween either way, on the real clock, so it also plays in the
// pause menu); the darker face comes from the button's pressed tint. A button that is not
// interactable does not move. The motion is applied relative to where the button is, so
// panels that slide or scale it meanwhile keep their own movement.
#include "engine/core/Component.h"
#include "engine/ui/IPointerHandler.h"

namespace game::ui {

class PressMotion : public engine::Component, public engine::IPointerHandler {
 public:
  static constexpr float kSink = 3;        // reference pixels down when fully pressed
  static constexpr float kShrink = 0.05f;  // of its size
  static constexpr float kSeconds = 0.08f;

  void OnPointerDown(const engine::PointerEventData&) override;
  void OnPointerUp(const engine::PointerEventData&) override { held_ = false; }
  void OnDisable() override;
  void Update() override;
  // How far into the pressed pose the button is, 0..1.
  float amount() const { return amount_; }

 private:
  void Apply(float amount);

  bool held_ = false;
  float amount_ = 0;
  float sunk_ = 0;    // the offset now applied
  float scaled_ = 1;  // the factor now applied
};

}  // namespace game::ui
