#pragma once
// A wheel on its axle along x, centred on its origin: a tyre (sub-mesh 0: tread and side
// walls) round a rim (sub-mesh 1: a hub disc set into each side with five spokes' worth of
// facets), so a renderer paints rubber and metal apart.
#include <memory>

#include "engine/render/Mesh.h"

namespace game {

struct WheelMesh {
  static constexpr int kTyre = 0, kRim = 1;
  static constexpr int kFewestSegments = 6;
  // Where the shared wheel switches to a half and a third of its segments (the share of the
  // view's height its bounding sphere spans; see Mesh::lowDetail).
  static constexpr float kHalfDetailBelow = 0.08f, kThirdDetailBelow = 0.04f;
  // Shared: the same parameters give the same mesh (see SharedMesh), with coarser versions
  // for when it looks small.
  static std::shared_ptr<engine::Mesh> Build(float radius, float width, int segments = 20);
  // A fresh mesh of its own.
  static std::shared_ptr<engine::Mesh> Make(float radius, float width, int segments = 20);
  // A cheaper one for wheels that look small: flat side walls with the rim laid over them, about
  // a quarter fewer vertices than Make's at the same number of segments.
  static std::shared_ptr<engine::Mesh> MakeCoarse(float radius, float width, int segments);
};

}  // namespace game
