// The level controller's calls into the car and its cameras.
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "level/SceneLinks.h"
#include "progress/GameData.h"

namespace game {

void GameManager::FindDriving() {}

void GameManager::CarEnableIdleSound() {}

void GameManager::CameraSwitch() {}

engine::Vec3 GameManager::CarPosition() {
  engine::GameObject* chosen = links::Entry(car, GameData::GetVehicleNo());
  return chosen ? chosen->transform().position() : engine::Vec3{0, 0, 0};
}

std::optional<engine::Vec3> GameManager::CameraPosition() {
  if (const engine::Camera* c = engine::Camera::main()) return c->transform().position();
  return std::nullopt;
}

int GameManager::CurrentGear() { return 1; }

}  // namespace game
