#pragma once
// Builds one level's layout from its file: ground (for the parking-lot levels), the bay
// with its three triggers, the obstacles, stars, coins, direction triggers and traffic.
#include <string>

#include "content/ingame/LevelFile.h"
#include "engine/core/GameObject.h"

namespace game {

struct LevelLayout {
  engine::GameObject* root = nullptr;
  engine::GameObject* startMarker = nullptr;
};

// `withGround`: the layout brings its own ground (the road set brings it in mode 2).
LevelLayout BuildLevelLayout(const LevelFile& level, const std::string& name, bool withGround);

}  // namespace game
