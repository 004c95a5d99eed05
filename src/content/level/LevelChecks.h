#pragma once
// Checks that a level read without field errors also makes sense as a whole: its ground
// suits its mode, everything lies on the ground, nothing stands in the bay or where the car
// starts, and the autopilot's route ends in the bay.
#include "content/json/Problems.h"
#include "content/level/LevelData.h"

namespace game {

// The room a car needs where it starts: the largest vehicle with a little to spare.
inline constexpr engine::Vec2 kStartRoom{2.6f, 4.8f};
// Footprints of the props the car could run into: a breakable, a sign, a fire's brazier.
inline constexpr engine::Vec2 kBreakableSize{1.2f, 1.2f};
inline constexpr engine::Vec2 kSignSize{2.6f, 0.4f};
inline constexpr engine::Vec2 kBrazierSize{1.0f, 1.0f};

void CheckLevel(const LevelData& level, Problems& problems);

}  // namespace game
