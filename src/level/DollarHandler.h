#pragma once
// A coin pickup of the level: the car's body ("colBody", exactly) takes it once for 10 coins.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class DollarHandler : public engine::Component {
 public:
  bool isCollected = false;
  // Coins the pickups paid in this run of the level (the level controller zeroes it).
  static inline int coinsThisRun = 0;

  void OnTriggerEnter(engine::Collider* other) override;
  // The pickup's reaction to a collider of this name entering it.
  void EnteredBy(std::string_view colliderName);
};

}  // namespace game
