#pragma once
// A traffic trigger: the car (any collider whose name contains "colBody") driving into it
// sends "MoveNow" to each of its movers, every time it enters.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class TriggerMoveAI : public engine::Component {
 public:
  std::vector<engine::GameObject*> objToMove;

  void OnTriggerEnter(engine::Collider* other) override;
  void EnteredBy(std::string_view colliderName);
};

}  // namespace game
