#pragma once
// Reads a level document into LevelData, field by field, reporting every wrong, missing or
// unknown field to `problems`. Says nothing about whether the level makes sense as a whole
// (that is LevelChecks).
#include <nlohmann/json.hpp>

#include "content/json/Problems.h"
#include "content/level/LevelData.h"

namespace game {

LevelData ReadLevelFields(const nlohmann::json& document, Problems& problems);

// Limits of every level: positions lie within this many metres of the origin.
constexpr float kLevelExtent = 500;

}  // namespace game
