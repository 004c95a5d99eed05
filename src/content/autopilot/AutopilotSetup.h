#pragma once
// Puts the autopilot in the gameplay scene when the run asks for it (--autopilot): it will
// drive the chosen car along the level's route, watching the level's traffic.
#include <vector>

#include "content/ingame/LevelLayout.h"
#include "content/level/LevelData.h"
#include "engine/core/GameObject.h"

namespace game {

struct VehicleData;

// `car` is the chosen vehicle's car object; `vehicle` its data (null: the default tuning).
void AddAutopilot(const LevelData& level, const std::vector<LevelLayout::Moving>& traffic,
                  engine::GameObject* car, const VehicleData* vehicle);

}  // namespace game
