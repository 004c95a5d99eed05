#pragma once
// Builds one level's layout from its file: in the parking lot its asphalt with the painted
// stalls, then the bay with its three triggers, the obstacles, stars, coins, direction
// triggers, traffic and floor buttons, and the start marker. The surroundings (the lot's
// setting, the road set) are SceneSets.
#include <string>
#include <vector>

#include "content/level/LevelData.h"
#include "engine/core/GameObject.h"

namespace game {

struct LevelLayout {
  engine::GameObject* root = nullptr;
  engine::GameObject* startMarker = nullptr;
  engine::GameObject* bayLines = nullptr;  // the painted lines of the bay
  struct Moving {
    engine::GameObject* object;
    engine::Vec2 half;  // half its footprint
  };
  std::vector<Moving> traffic;
};

LevelLayout BuildLevelLayout(const LevelData& level, const std::string& name);

}  // namespace game
