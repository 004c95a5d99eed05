#pragma once
// What turns a built level into something to drive: the chosen vehicle's car at the level
// controller's car list, the gameplay camera following it, the gear selector and the two
// steering wheels on the interface, the intro flight along the level's camera path, the
// crash detectors, and, when the run asks for it, the autopilot.
#include <string>

#include "content/ingame/InGameUi.h"
#include "content/ingame/LevelLayout.h"
#include "content/level/LevelData.h"

namespace game {

class GameManager;
struct VehicleData;

struct LevelPlay {
  GameManager& gm;
  const LevelData& level;
  const LevelLayout& layout;
  const VehicleData& vehicle;
  GearControls gears;
  engine::GameObject* gameplayCamera = nullptr;
};

void BuildLevelPlay(const LevelPlay& play);

}  // namespace game
