#pragma once
// The surroundings shared by the levels of a mode: the parking lot's setting (modes other
// than 2) and the road set with its pavements and houses (mode 2).
#include "engine/core/GameObject.h"

namespace game {

engine::GameObject* BuildLotSurroundings();
engine::GameObject* BuildRoadSet();

}  // namespace game
