#pragma once
// The level's coin-counter effects, reachable through `instance`.
#include "engine/core/Component.h"

namespace game {

class SpawnerManager : public engine::Component {
 public:
  static inline SpawnerManager* instance = nullptr;

  engine::GameObject* currency_Coin = nullptr;  // carries the counter's animator

  void Awake() override;
  void OnDestroy() override;
  // Called when a zombie is tapped; nothing shows for it in this game.
  void SpawnCoinsAnimation() {}
  // Makes the coin counter blink.
  void CoinsFinishAnimation();

  ENGINE_NAMED_METHODS(SpawnerManager, ENGINE_NAMED(SpawnerManager, SpawnCoinsAnimation),
                       ENGINE_NAMED(SpawnerManager, CoinsFinishAnimation))
};

}  // namespace game
