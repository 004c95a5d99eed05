#pragma once
// The OpenGL 3.3 core renderer, the only code that calls OpenGL. Each frame it draws every
// camera's view (lit meshes in few instanced batches, blob shadows, transparent meshes,
// trails, particles) and then the UI canvases in order, into an offscreen picture that is
// copied to the window when there is one. Needs a current context (see Window).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/BlobShadows.h"
#include "engine/render/gl/EffectGeometry.h"
#include "engine/render/gl/GlEffectsPass.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlMeshPass.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPass.h"
#include "engine/render/gl/MeshBatcher.h"
#include "engine/render/gl/PngFile.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/UiGeometry.h"

namespace engine {

struct FrameScene;

struct RenderStats {
  int drawCalls = 0;      // of the last frame
  int uiDrawCalls = 0;    // of those, the interface's
  int meshInstances = 0;  // sub-meshes drawn
  int culled = 0;         // renderers outside every view
  int shadowCasters = 0;
  // CPU drawing preparation (gathering, shadows, batching, interface) and what it covered:
  // the mesh renderers and interface graphics of the frame.
  double prepSeconds = 0;
  int preparedObjects = 0;
};

class GlRenderBackend : public RenderBackend {
 public:
  // Null with the reason in `error` when the context cannot run the shaders.
  // With `presentToWindow` each frame is also copied to the window's back buffer.
  static std::unique_ptr<GlRenderBackend> Create(bool presentToWindow, std::string& error);
  GlRenderBackend(const GlRenderBackend&) = delete;
  GlRenderBackend& operator=(const GlRenderBackend&) = delete;
  ~GlRenderBackend() override;

  void DrawFrame(Engine& engine) override;
  bool SaveScreenshot(const std::string& path) override;
  // The last frame drawn (empty before the first).
  PngImage Capture() const;
  const RenderStats& stats() const { return stats_; }
  // Samples per pixel of the frame (0: edges are not smoothed, as on software rasterisers,
  // where smoothing would more than double the cost of a frame).
  int samples() const { return target_.samples(); }
  BlobShadows& shadows() { return shadows_; }  // where the ground is, how dark
  // Off: each interface picture draws with its own texture (to compare pictures against).
  void SetUiAtlas(bool on) { uiPass_.useAtlas = on; }

 private:
  GlRenderBackend(bool presentToWindow, int samples)
      : present_(presentToWindow), target_(samples) {}
  bool Init(std::string& error);
  void DrawView(const FrameScene& scene, size_t cameraIndex);

  static inline GlRenderBackend* live_ = nullptr;  // the one the asset release hooks reach

  bool present_;
  GlTextureCache textures_;
  GlMeshCache meshes_;
  GlFrameTarget target_;
  GlMeshPass meshPass_;
  GlEffectsPass effectsPass_;
  GlUiPass uiPass_;
  TextCache text_;
  std::vector<MeshBatcher> batchers_;  // by camera
  BlobShadows shadows_;
  EffectGeometry effects_;
  UiGeometry ui_{&text_};
  SceneLighting lighting_;
  RenderStats stats_;
};

}  // namespace engine
