#pragma once
// An on-screen pedal's touch: while a finger holds it, the virtual input axis `axisName`
// reads `axisValue`; released (or disabled while held) it goes back to 0. A mouse button
// (`mouseButton`, none by default) holds it too, wherever the pointer is, so a mouse player
// can keep the wheel with the left button and drive with the right one.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/IPointerHandler.h"

namespace game {

class AxisTouchButton : public engine::Component, public engine::IPointerHandler {
 public:
  std::string axisName = "Vertical";
  float axisValue = 1;
  int mouseButton = -1;
  // Told when the pedal goes down (true) and comes up (false), however it was held.
  std::function<void(bool)> onHeld;

  bool held() const { return byPointer_ || byButton_; }

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void Update() override;
  void OnDisable() override;

 private:
  void Hold(bool& by, bool on);
  bool byPointer_ = false;
  bool byButton_ = false;
};

}  // namespace game
