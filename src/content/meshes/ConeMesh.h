#pragma once
// A traffic cone `height` tall, centred on its origin like every sized mesh here (so a box
// collider of its size fits it): a square foot and a
// tapering body (sub-mesh 0, orange) with a reflective band (sub-mesh 1, white).
#include <memory>

#include "engine/render/Mesh.h"

namespace game {

struct ConeMesh {
  static constexpr int kBody = 0, kBand = 1;
  // Shared: the same parameters give the same mesh (see SharedMesh).
  static std::shared_ptr<engine::Mesh> Build(float height = 0.75f, int segments = 16);
  // A fresh mesh of its own.
  static std::shared_ptr<engine::Mesh> Make(float height = 0.75f, int segments = 16);
};

}  // namespace game
