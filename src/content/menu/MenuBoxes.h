#pragma once
// Coloured boxes of the menu's backdrop (ground, showroom, bay lines, lamp posts).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace game::menu {

// A box object: `centre` and `size` in the parent's space.
engine::GameObject* AddBox(engine::GameObject* parent, const std::string& name, engine::Vec3 centre,
                           engine::Vec3 size, engine::Color color, bool unlit = false);

}  // namespace game::menu
