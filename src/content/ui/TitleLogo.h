#pragma once
// The game's title logo for the splash and the menu: the emblem (a car parked under a parking
// sign, as on the desktop icon) with the game's name across its lower edge in gold, outlined
// so it reads over any background, and "CAR PARKING" on a blue plate under it.
#include <string>

#include "engine/core/GameObject.h"

namespace game::ui {

// The logo, `width` reference pixels wide, placed like any element: the emblem above the
// name (0.62 of the width high), or `wide`, beside it (0.3 of the width high).
engine::GameObject* MakeTitleLogo(engine::GameObject* parent, const std::string& name,
                                  engine::Vec2 anchor, engine::Vec2 offset, float width,
                                  bool wide = false);

}  // namespace game::ui
