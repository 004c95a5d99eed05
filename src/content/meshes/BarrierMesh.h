#pragma once
// A road barrier of the given size (x length, y height, z depth), centred on its origin: a
// striped plank on two legs. Sub-mesh 0 holds the red stripes, 1 the white ones, 2 the legs.
#include <memory>

#include "engine/core/MathUtil.h"
#include "engine/render/Mesh.h"

namespace game {

struct BarrierMesh {
  static constexpr int kRed = 0, kWhite = 1, kLegs = 2;
  // Shared: the same parameters give the same mesh (see SharedMesh).
  static std::shared_ptr<engine::Mesh> Build(engine::Vec3 size);
  // A fresh mesh of its own.
  static std::shared_ptr<engine::Mesh> Make(engine::Vec3 size);
};

}  // namespace game
