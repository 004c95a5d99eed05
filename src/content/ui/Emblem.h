#pragma once
// The game's emblem, as on its desktop icon: a red car parked in a yellow bay under a blue
// parking sign, on a rounded square of asphalt. Drawn from shapes, so it is painted at any
// size: the desktop icons (tools/makeicon) and the title logo use the same picture.
#include "engine/core/Color.h"

namespace game::ui {

// The emblem's colour at (x, y), both 0..1 across, y growing downwards; clear outside it.
engine::Color EmblemAt(float x, float y);

}  // namespace game::ui
