#pragma once
// Traffic or a pedestrian: idle until a traffic trigger sends "MoveNow", then its
// path-following agent takes it to where `destination` is at that moment.
#include "engine/core/Component.h"

namespace engine {
class NavAgent;
}

namespace game {

class SimpleAI : public engine::Component {
 public:
  engine::GameObject* destination = nullptr;
  engine::NavAgent* agent = nullptr;

  void Start() override;
  void MoveNow();

  ENGINE_NAMED_METHODS(SimpleAI, ENGINE_NAMED(SimpleAI, MoveNow))
};

}  // namespace game
