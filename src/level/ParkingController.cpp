/*
 * Turns trigger events into park and not-park reports to the game manager, dropping colliders
 * whose full name differs from the configured one.
 */
#include "level/ParkingController.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "level/GameManager.h"

namespace game {

void ParkingController::Start() { GameM = engine::FindObjectOfType<GameManager>(); }

void ParkingController::OnTriggerStay(engine::Collider* other) {
  if (other) StaysIn(other->gameObject()->name());
}

void ParkingController::OnTriggerExit(engine::Collider* other) {
  if (other) Left(other->gameObject()->name());
}

void ParkingController::StaysIn(std::string_view name) {
  // OnPark goes out on each matching stay event, not just on entry.
  if (GameM && name == colliderName) GameM->OnPark(message);
}

void ParkingController::Left(std::string_view name) {
  if (GameM && name == colliderName) GameM->OnNotPark(message);
}

}  // namespace game
