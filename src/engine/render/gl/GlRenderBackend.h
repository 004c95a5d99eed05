#pragma once
// The OpenGL 3.3 core renderer, the only code that calls OpenGL. Each frame it draws every
// camera's view (lit meshes in few instanced batches, blob shadows, transparent meshes,
// trails, particles) and then the UI canvases in order. Where nothing needs a picture of its
// own (a window, full scale, no multisampling) it draws straight into the window; otherwise
// into an offscreen picture that is copied to the window when there is one. At a render
// scale under 1 the views are drawn into a smaller picture, scaled up smoothly, and the
// interface is drawn over them at full size. Needs a current context (see Window).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/BlobShadows.h"
#include "engine/render/gl/EffectGeometry.h"
#include "engine/render/gl/FrameScene.h"
#include "engine/render/gl/GlEffectsPass.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlMeshPass.h"
#include "engine/render/gl/GlSkyPass.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPass.h"
#include "engine/render/gl/GlWarmUp.h"
#include "engine/render/gl/MeshBatcher.h"
#include "engine/render/gl/PngFile.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/UiGeometry.h"
#include "engine/render/gl/VisibleShadows.h"

namespace engine {

class MeshScene;

struct RenderStats {
  int drawCalls = 0;      // of the last frame
  int uiDrawCalls = 0;    // of those, the interface's
  int meshInstances = 0;  // sub-meshes drawn
  int culled = 0;         // renderers outside every view
  int shadowCasters = 0;
  // CPU drawing preparation (gathering, shadows, batching, interface) and what it covered:
  // the mesh renderers and interface graphics of the frame.
  double prepSeconds = 0;
  double meshPrepSeconds = 0;  // of it, gathering, shadows and batching the meshes
  int preparedObjects = 0;
  // Warm-up work done after the frame's own drawing (see RenderWarmUp): drawing-state
  // samples drawn off screen, meshes and pictures copied to the GPU. Not in the counts above.
  int warmUpSamples = 0;
  int warmUpUploads = 0;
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
  int samples() const { return target_.width() > 0 ? target_.samples() : samples_; }
  // The share of the window's width and height the 3D views are drawn with (0.1 to 1); the
  // interface is drawn at full size.
  void SetRenderScale(float scale);
  float renderScale() const { return scale_; }
  // On: every frame is drawn into an offscreen picture first, so it can be read back after
  // the window has shown it (a screenshot at the end of a run). Off, a windowed frame drawn
  // straight into the window can be read back only until the window's next swap.
  void KeepPicture(bool on) { keepPicture_ = on; }
  // Whether the last frame was drawn straight into the window (no offscreen picture).
  bool drewToWindow() const { return shown_ == Shown::Window && !scaledLast_; }
  // Off: each interface picture draws with its own texture (to compare pictures against).
  void SetUiAtlas(bool on) { uiPass_.useAtlas = on; }
  // Whether a mesh or a picture is on the GPU, current (a picture in its own texture or in
  // the interface atlas).
  bool Resident(const Mesh& mesh) const { return meshes_.Has(mesh); }
  bool Resident(const Texture& texture);
  // Warm-up work still waiting (drawing states not yet drawn, meshes or pictures to copy).
  bool warmingUp() const { return !warmUp_.done(); }
  // Most copies of waiting meshes and pictures in one frame (more wait for the next).
  static constexpr int kWarmUpUploadsPerFrame = 8;
  static constexpr double kWarmUpBudgetMs = 3;

 private:
  GlRenderBackend(bool presentToWindow, int samples)
      : present_(presentToWindow), samples_(samples), target_(samples), scaled_(samples) {}
  bool Init(std::string& error);
  // `bottom`: the lowest view drawn, which clears the colour too.
  void DrawView(const FrameScene& scene, size_t cameraIndex, bool bottom);
  FrameScene frame_;  // of the frame being drawn; its lists keep their room between frames
  // The whole picture of `engine` into `target` (stats_ count it).
  void DrawInto(Engine& engine, GlFrameTarget& target, int width, int height);
  // Every camera's view, then the interface, into what is bound.
  void DrawScene(Engine& engine);
  void DrawUi();
  // The frame at full scale, into the window or the offscreen picture; at a smaller scale.
  void DrawFullScale(Engine& engine, int width, int height);
  void DrawScaled(Engine& engine, int width, int height);
  // Gives back the GPU memory of the pictures no frame used for kKeepUnused frames.
  void ReleaseUnused();
  static constexpr int kKeepUnused = 120;
  // After a frame's own drawing: notes a new scene, then does a little of the warm-up.
  void NoteScene(const Engine& engine);
  void WarmUpStep(Engine& engine);
  void TakeWarmUpRequests(Engine& engine);
  void DrawWarmUpSample();
  bool UploadWaiting(const GlWarmUp::Waiting& w);

  static inline GlRenderBackend* live_ = nullptr;  // the one the asset release hooks reach

  bool present_;
  int samples_;  // the multisampling asked for (0: none)
  bool keepPicture_ = false;
  float scale_ = 1;
  // Where the last frame's picture is: the window's back buffer, target_ or picture_.
  enum class Shown { Window, Target, Picture };
  Shown shown_ = Shown::Target;
  bool scaledLast_ = false;
  int shownWidth_ = 0, shownHeight_ = 0;
  int targetIdle_ = 0, scaledIdle_ = 0, pictureIdle_ = 0;  // frames each went unused
  GlTextureCache textures_;
  GlMeshCache meshes_;
  GlFrameTarget target_;      // the frame at full scale, when it is not drawn into the window
  GlFrameTarget scaled_;      // the views at a smaller scale
  GlFrameTarget picture_{0};  // the scaled views made full size, with the interface over them
  GlMeshPass meshPass_;
  GlEffectsPass effectsPass_;
  GlSkyPass sky_;
  GlUiPass uiPass_;
  TextCache text_;
  // What is kept of one engine's meshes between its frames: the blob shadows and each
  // camera's batches. A few engines' are kept, so drawing another one in between (the
  // warm-up's samples, the empty frame of a benchmark) throws none of it away.
  struct KeptMeshes {
    uint64_t scene = 0;  // MeshScene::id
    uint64_t lastUse = 0;
    BlobShadows shadows;
    std::vector<MeshBatcher> batchers;  // by camera
  };
  KeptMeshes& KeptFor(const MeshScene& scene);
  std::array<KeptMeshes, 4> kept_;
  KeptMeshes* keptNow_ = nullptr;  // of the engine being drawn
  uint64_t keptUses_ = 0;
  VisibleShadows visibleShadows_;  // of the view being drawn
  EffectGeometry effects_;
  UiGeometry ui_{&text_};
  SceneLighting lighting_;
  RenderStats stats_;
  GlWarmUp warmUp_;
  GlFrameTarget warmTarget_{0};  // the tiny picture samples draw into
  // The samples' own interface preparation, so the scene's kept results stay as they were.
  UiGeometry warmUi_{&text_};
  const Engine* sceneEngine_ = nullptr;  // the engine with a scene last drawn
  int scenesSeen_ = -1;                  // its scene loads then
  int sceneFrames_ = 0;                  // frames drawn of that scene
};

}  // namespace engine
