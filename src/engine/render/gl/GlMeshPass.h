#pragma once
// Draws the batches of a MeshBatcher: base colour times texture, lit by one directional light
// and the ambient light (worked out per vertex), plus emission. One instanced draw call per
// batch; batches without a texture use a program that fetches none.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/render/gl/GlShader.h"

namespace engine {

class GlMeshCache;
class GlTextureCache;
class Mesh;
class MeshBatcher;
struct MeshBatch;

struct SceneLighting {
  Vec3 direction{0.3f, -1, 0.4f};  // the way the light travels
  Color color = Color::white;
  float intensity = 1;
  Color ambient{0.4f, 0.4f, 0.45f, 1};
};

// Distance haze of one view: surfaces take `color` by (depth - start) / (end - start) of their
// depth along the view, at most `most` (0: no haze).
struct SceneFog {
  Color color = Color::black;
  float start = 0, end = 1, most = 0;
  Vec3 eye{0}, forward{0, 0, 1};
};

class GlMeshPass {
 public:
  SceneFog fog;  // of the view the next Draw calls belong to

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
  // On a software rasteriser what is sent is drawn by its threads once flushed, while this
  // thread goes on sending. With this on, every kDrawsPerFlush draws are flushed, so drawing
  // overlaps the sending of the rest.
  bool flushInParts = false;
  static constexpr int kDrawsPerFlush = 8;
  // A mesh no thicker than this (in its own space) is a layer on the ground.
  static constexpr float kFlatLayer = 0.02f;
  static bool FlatLayer(const Mesh& mesh);

 private:
  // One of the two programs (with and without a texture) and its uniforms.
  struct Variant {
    GlShader shader;
    int viewProjection = -1, lightDirection = -1, lightColor = -1, ambient = -1, allSubMeshes = -1,
        fogColor = -1, fogPlane = -1, fogMost = -1;
    int allSubMeshesSet = -1;  // the value last given, -1 after Begin
    bool Build(bool textured, std::string& error);
    void Begin(const Mat4& viewProjection, const SceneLighting& light, const SceneFog& fog);
    void SetAllSubMeshes(bool all);
  };

  // The order to draw the opaque or the see-through batches in (fog.eye is the view's eye).
  const std::vector<const MeshBatch*>& DrawOrder(const MeshBatcher& batches, bool transparent);
  struct Near {
    float distance;  // squared, of the batch's nearest copy
    const MeshBatch* batch;
  };
  std::vector<Near> nearest_;

  Variant plain_, textured_;
  std::vector<const MeshBatch*> order_;
  unsigned instanceBuffer_ = 0;
};

}  // namespace engine
