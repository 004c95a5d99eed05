#pragma once
// The surroundings of a level: the parking lot's setting (modes other than 2: grass round
// the lot and what stands about it) and the road set (mode 2: grass, the streets with their
// pavements, the houses), as the level's file describes them.
#include "content/level/LevelData.h"
#include "engine/core/GameObject.h"

namespace game {

engine::GameObject* BuildLotSurroundings(const LevelData& level);
engine::GameObject* BuildRoadSet(const LevelData& level);

}  // namespace game
