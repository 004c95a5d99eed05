#pragma once
// Removes its object once `seconds` of real time have passed (sound effects that outlive
// a scene load or a pause).
#include "engine/core/Component.h"

namespace game {

class RemoveAfter : public engine::Component {
 public:
  float seconds = 1;

  void Update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace game
