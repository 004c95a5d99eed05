/*
 * Publishes one shared instance and fires the coin counter's "Blink" trigger on request.
 */
#include "level/SpawnerManager.h"

#include "engine/anim/Animator.h"

namespace game {

void SpawnerManager::Awake() { instance = this; }

void SpawnerManager::OnDestroy() {
  // A newer instance may hold the slot by now.
  if (instance == this) instance = nullptr;
}

void SpawnerManager::CoinsFinishAnimation() {
  if (!currency_Coin) return;
  if (auto* anim = currency_Coin->GetComponent<engine::Animator>()) anim->SetTrigger("Blink");
}

}  // namespace game
