#pragma once
// A drive-over switch: while something stays in its trigger zone the object `messageTo`
// is told "AnimateIn" (once, when the first collider arrives), and "AnimateOut" when the
// last one has left; a car's body and four wheels are one arrival and one departure. Each
// change plays the "ButtonIn" or "ButtonOut" sound object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"

namespace game {

class ButtonController : public engine::Component {
 public:
  engine::GameObject* messageTo = nullptr;
  engine::ObjectHandle soundObj;  // the sound removes itself when it has played
  bool isStay = false;

  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  void Sound(const char* templateName);
  std::vector<engine::Collider*> inside_;  // the colliders now in the zone
};

}  // namespace game
