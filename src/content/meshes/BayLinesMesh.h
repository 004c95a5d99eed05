#pragma once
// The painted outline of a parking bay of `size` (x width, z length), lying flat just above
// its origin: lines along both long sides and across the far (+z) end; with `closed` also
// across the entrance (-z). Lines are `lineWidth` wide, centred on the bay's edges.
#include <memory>

#include "engine/core/MathUtil.h"
#include "engine/render/Mesh.h"

namespace game {

struct BayLinesMesh {
  static constexpr float kLift = 0.012f;  // above the ground and its painted lines
  // Shared: the same parameters give the same mesh (see SharedMesh).
  static std::shared_ptr<engine::Mesh> Build(engine::Vec2 size, float lineWidth = 0.15f,
                                             bool closed = false);
  // A fresh mesh of its own.
  static std::shared_ptr<engine::Mesh> Make(engine::Vec2 size, float lineWidth = 0.15f,
                                            bool closed = false);
};

}  // namespace game
