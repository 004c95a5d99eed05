#pragma once
// A kerb of the given size (x, y height, z), centred on its origin: a row of bevelled
// stones along its longer side, alternating sub-mesh 0 (red) and 1 (white).
#include <memory>

#include "engine/core/MathUtil.h"
#include "engine/render/Mesh.h"

namespace game {

struct KerbMesh {
  static constexpr int kRed = 0, kWhite = 1;
  // Shared: the same parameters give the same mesh (see SharedMesh).
  static std::shared_ptr<engine::Mesh> Build(engine::Vec3 size, float stoneLength = 1);
  // A fresh mesh of its own.
  static std::shared_ptr<engine::Mesh> Make(engine::Vec3 size, float stoneLength = 1);
};

}  // namespace game
