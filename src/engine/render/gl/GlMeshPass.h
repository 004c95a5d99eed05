#pragma once
// Draws the batches of a MeshBatcher: base colour times texture, lit by one directional light
// and the ambient light, plus emission. One instanced draw call per batch.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/render/gl/GlShader.h"

namespace engine {

class GlMeshCache;
class GlTextureCache;
class MeshBatcher;

struct SceneLighting {
  Vec3 direction{0.3f, -1, 0.4f};  // the way the light travels
  Color color = Color::white;
  float intensity = 1;
  Color ambient{0.4f, 0.4f, 0.45f, 1};
};

class GlMeshPass {
 public:
  GlMeshPass() = default;
  GlMeshPass(const GlMeshPass&) = delete;
  GlMeshPass& operator=(const GlMeshPass&) = delete;
  ~GlMeshPass();

  bool Init(std::string& error);
  // Sends the batcher's instances to the GPU; once per camera, before the Draw calls.
  void Upload(const MeshBatcher& batches);
  // Opaque or transparent batches; returns the draw calls made.
  int Draw(const MeshBatcher& batches, bool transparent, const Mat4& viewProjection,
           const SceneLighting& light, GlMeshCache& meshes, GlTextureCache& textures);

 private:
  GlShader shader_;
  unsigned instanceBuffer_ = 0;
  int viewProjection_ = -1, lightDirection_ = -1, lightColor_ = -1, ambient_ = -1, allSubMeshes_ = -1,
      texture_ = -1;
};

}  // namespace engine
