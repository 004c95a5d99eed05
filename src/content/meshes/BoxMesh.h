#pragma once
// A unit cube centred on its origin (scale the object to size it), hard-edged, with
// texture coordinates 0..1 on each face.
#include <memory>

#include "engine/render/Mesh.h"

namespace game {

struct BoxMesh {
  // One shared mesh: every box in the game draws in the same batch.
  static std::shared_ptr<engine::Mesh> Unit();
};

}  // namespace game
