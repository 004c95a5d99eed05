#pragma once
// A drive-over switch: while something stays in its trigger zone the object `messageTo`
// is told "AnimateIn" (once, when the stay begins); when it leaves, "AnimateOut". Each
// change plays the "ButtonIn" or "ButtonOut" sound object.
#include "engine/core/Component.h"

namespace game {

class ButtonController : public engine::Component {
 public:
  engine::GameObject* messageTo = nullptr;
  engine::GameObject* soundObj = nullptr;
  bool isStay = false;

  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  void Sound(const char* templateName);
};

}  // namespace game
