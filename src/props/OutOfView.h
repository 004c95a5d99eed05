#pragma once
// Whether a point lies outside the main camera's picture: behind it or off the screen. With
// no main camera nothing is out of view.
#include "engine/core/MathUtil.h"

namespace game {

bool OutOfView(engine::Vec3 point);

}  // namespace game
