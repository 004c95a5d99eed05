// The level controller's calls into the car, its camera and the gear selector.
#include "driving/GearManager.h"
#include "driving/cam.h"
#include "driving/vehicleController.h"
#include "engine/core/Engine.h"
#include "level/GameManager.h"

namespace game {

void GameManager::FindDriving() {
  if (!_VehicleCam) _VehicleCam = engine::FindObjectOfType<cam>();
  if (!_vehicleController) _vehicleController = engine::FindObjectOfType<vehicleController>();
}

void GameManager::CarEnableIdleSound() {
  if (_vehicleController) _vehicleController->EnableIdleSound();
}

void GameManager::CameraSwitch() {
  if (!_VehicleCam) _VehicleCam = engine::FindObjectOfType<cam>();
  if (_VehicleCam) _VehicleCam->SwitchCamera();
}

// The effect goes where the car is now, looked up anew.
engine::Vec3 GameManager::CarPosition() {
  const vehicleController* car = engine::FindObjectOfType<vehicleController>();
  return car ? car->transform().position() : engine::Vec3{0, 0, 0};
}

std::optional<engine::Vec3> GameManager::CameraPosition() {
  if (!_VehicleCam) _VehicleCam = engine::FindObjectOfType<cam>();
  if (_VehicleCam) return _VehicleCam->transform().position();
  return std::nullopt;
}

int GameManager::CurrentGear() { return GearManager::gearisIn; }

}  // namespace game
