#pragma once
// Checks that a level read without field errors also makes sense as a whole: its ground
// suits its mode, everything lies on the ground, nothing stands in the bay or where the car
// starts, and the autopilot's route ends in the bay.
#include "content/json/Problems.h"
#include "content/level/LevelData.h"

namespace game {

// The room a car needs where it starts: the largest vehicle with a little to spare.
inline constexpr engine::Vec2 kStartRoom{2.6f, 4.8f};

void CheckLevel(const LevelData& level, Problems& problems);

}  // namespace game
