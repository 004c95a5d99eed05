#pragma once
// An on-screen pedal's touch: while a finger holds it, the virtual input axis `axisName`
// reads `axisValue`; released (or disabled while held) it goes back to 0.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/IPointerHandler.h"

namespace game {

class AxisTouchButton : public engine::Component, public engine::IPointerHandler {
 public:
  std::string axisName = "Vertical";
  float axisValue = 1;

  bool held() const { return held_; }

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnDisable() override;

 private:
  void Release();
  bool held_ = false;
};

}  // namespace game
