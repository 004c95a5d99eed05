#pragma once
// A car body made from the vehicle's size (x width, y height, z length; the nose points
// along +z), centred on its origin: a bevelled lower body and a narrower cabin with sloped
// windscreens. Sub-mesh 0 is the paint (lower body and roof), 1 the windows, 2 the
// headlights at the nose and 3 the tail lights at the back, so a renderer gives them four
// materials (the lamps light up through their materials' emission).
#include <memory>

#include "engine/core/MathUtil.h"
#include "engine/render/Mesh.h"

namespace game {

struct CarBodyMesh {
  static constexpr int kPaint = 0, kWindows = 1, kHeadlights = 2, kTailLights = 3;
  // Shared: the same parameters give the same mesh (see SharedMesh).
  static std::shared_ptr<engine::Mesh> Build(engine::Vec3 size);
  // A fresh mesh of its own.
  static std::shared_ptr<engine::Mesh> Make(engine::Vec3 size);
};

}  // namespace game
