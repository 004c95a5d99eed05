#pragma once
// A kerb of the given size (x, y height, z), centred on its origin: a row of bevelled
// stones along its longer side, alternating sub-mesh 0 (red) and 1 (white). And the kerb
// stones edging a street, as long runs standing on the ground.
#include <memory>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/Mesh.h"

namespace game {

struct KerbMesh {
  static constexpr int kRed = 0, kWhite = 1;
  // Shared: the same parameters give the same mesh (see SharedMesh).
  static std::shared_ptr<engine::Mesh> Build(engine::Vec3 size, float stoneLength = 1);
  // A fresh mesh of its own.
  static std::shared_ptr<engine::Mesh> Make(engine::Vec3 size, float stoneLength = 1);

  // A straight run of edging on the ground (x, z), from `from` to `to`; `outward` is the
  // side away from the road, the one the stone reaches towards from the line.
  struct Run {
    engine::Vec2 from, to, outward;
  };
  static constexpr float kEdgingHeight = 0.1f, kEdgingWidth = 0.2f;
  // Every run in one mesh, in the space the runs are given in: each a stone of
  // kEdgingWidth x kEdgingHeight across, its two top edges cut off at 45 degrees, so the
  // light shows a bright top, a duller chamfer and the darker face towards the road.
  static std::shared_ptr<engine::Mesh> Edging(const std::vector<Run>& runs);
};

}  // namespace game
