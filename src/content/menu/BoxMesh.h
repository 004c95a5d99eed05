#pragma once
// Coloured boxes for the menu's 3D backdrop, until the car bodies and scenery meshes of the
// game can be shared with it.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace game::menu {

// A 1 x 1 x 1 cube centred on the origin, with flat normals, shared by
// every box of the scenes that use it.
std::shared_ptr<engine::Mesh> UnitCube();
// A box object: `centre` and `size` in the parent's space.
engine::GameObject* AddBox(engine::GameObject* parent, const std::string& name, engine::Vec3 centre,
                           engine::Vec3 size, engine::Color color, bool unlit = false);

}  // namespace game::menu
