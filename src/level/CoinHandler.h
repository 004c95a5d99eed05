#pragma once
// A star of the level: the car's body ("colBody", exactly) driving into it takes it once.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class CoinHandler : public engine::Component {
 public:
  bool isCollected = false;

  void OnTriggerEnter(engine::Collider* other) override;
  // The star's reaction to a collider of this name entering it.
  void EnteredBy(std::string_view colliderName);
};

}  // namespace game
