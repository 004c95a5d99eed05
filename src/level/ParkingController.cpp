#include "level/ParkingController.h"

#include "engine/core/Engine.h"
#include "level/GameManager.h"

namespace game {

void ParkingController::Start() { GameM = engine::FindObjectOfType<GameManager>(); }

void ParkingController::StaysIn(std::string_view name) {
  if (GameM && name == colliderName) GameM->OnPark(message);
}

void ParkingController::Left(std::string_view name) {
  if (GameM && name == colliderName) GameM->OnNotPark(message);
}

}  // namespace game
