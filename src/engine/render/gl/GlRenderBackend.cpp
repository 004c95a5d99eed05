/*
 * Takes a frame from the engine's scene to the picture shown. DrawFrame() picks full or reduced
 * scale; on both ways DrawScene() gathers the scene into frame_ and draws the views, and DrawUi()
 * must follow it because it reads the canvases gathered there. Within a view the order is solids,
 * sky, blob shadows, see-through meshes, trails, particles. `shown_` records where the picture
 * ended up, and presenting, Capture() and ReleaseUnused() go by it.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuRelease.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWarmUp.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/FrameScene.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/MeshScene.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Without a light in the scene the view still gets a gentle sun, so nothing is flat grey.
SceneLighting LightingOf(const Light* light) {
  SceneLighting l;
  // The ambient light is shared by the whole scene and applies with or without a light.
  l.ambient = Light::ambient;
  if (!light) {
    l.intensity = 0.8f;
    return l;
  }
  l.direction = light->transform().forward();
  l.color = light->color;
  l.intensity = light->intensity;
  return l;
}

bool SoftwareRasteriser() {
  const std::string renderer = gl::RendererName();
  // Looks for any of these as a part of the renderer's name, with upper and lower case told apart.
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software", "SwiftShader"})
    if (renderer.find(soft) != std::string::npos) return true;
  return false;
}

// Adds the seconds from its making to its end to `total`.
// (And to `part` when given, the share of it being looked at.)
class PrepTimer {
 public:
  explicit PrepTimer(double& total, double* part = nullptr)
      : total_(total), part_(part), start_(std::chrono::steady_clock::now()) {}
  // The time is added when the scope closes, so the braces around a timer decide what is measured.
  ~PrepTimer() {
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    total_ += s;
    if (part_) *part_ += s;
  }

 private:
  double& total_;
  double* part_;
  std::chrono::steady_clock::time_point start_;
};

// The highest camera that hides the views below it; they need no drawing.
size_t BottomView(const std::vector<const Camera*>& cameras) {
  // With cameras 0, 1 and 2 of which 1 hides what is below, the result is 1 and the views 1 and 2
  // are drawn. Camera 0 needs no test, being the lowest already.
  size_t bottom = 0;
  for (size_t i = 1; i < cameras.size(); ++i)
    if (cameras[i]->hidesViewsBelow) bottom = i;
  return bottom;
}

}  // namespace

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(bool presentToWindow, std::string& error) {
  if (!gl::ContextIsNewEnough()) {
    error = "the OpenGL context is older than 3.3";
    return nullptr;
  }
  const bool software = SoftwareRasteriser();
  // 4 samples per pixel on hardware, none on a software rasteriser.
  std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend(presentToWindow, software ? 0 : 4));
  if (!backend->Init(error)) return nullptr;
  backend->meshPass_.flushInParts = software;
  return backend;
}

bool GlRenderBackend::Init(std::string& error) {
  if (!meshPass_.Init(error) || !effectsPass_.Init(error) || !uiPass_.Init(error) ||
      !sky_.Init(error))
    return false;
  // Set only once the passes are built, so a backend that failed leaves an earlier one's hooks in
  // place. The hooks capture nothing and reach the backend through this pointer; the last one
  // initialised receives the releases.
  live_ = this;
  RenderWarmUp::SetRenderer(true);
  GpuRelease::texture = [](unsigned id) {
    if (!live_) return;
    live_->textures_.Release(id);
    // A picture may sit in the interface atlas as well as in a texture of its own, so both are
    // told.
    live_->uiPass_.atlas().Release(id);
  };
  GpuRelease::mesh = [](unsigned id) {
    if (live_) live_->meshes_.Release(id);
  };
  return true;
}

GlRenderBackend::~GlRenderBackend() {
  // A backend that failed in Init(), or was followed by a newer one, does not own the hooks and
  // must not clear them.
  if (live_ != this) return;
  live_ = nullptr;
  RenderWarmUp::SetRenderer(false);
  GpuRelease::texture = nullptr;
  GpuRelease::mesh = nullptr;
}

void GlRenderBackend::DrawView(const FrameScene& scene, size_t cameraIndex, bool bottom) {
  const Camera& camera = *scene.cameras[cameraIndex];
  if (bottom) {
    const Color& c = camera.clearColor;
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);  // a later camera draws over the earlier views
  }
  const Mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  const Transform& eye = camera.transform();
  // Each camera keeps its own batcher, so a view whose draws did not change keeps its order.
  std::vector<MeshBatcher>& batchers = keptNow_->batchers;
  // The list only grows, and before the reference below is taken, since growing may move the
  // batchers.
  if (batchers.size() <= cameraIndex) batchers.resize(cameraIndex + 1);
  MeshBatcher& batcher = batchers[cameraIndex];
  {
    PrepTimer timer(stats_.prepSeconds, &stats_.meshPrepSeconds);
    batcher.Build(*scene.meshes, viewProjection, eye.position());
  }
  stats_.meshInstances += static_cast<int>(batcher.instances().size());
  stats_.culled += batcher.culled();
  meshPass_.Upload(batcher);
  // A horizon colour with zero alpha means no haze, done by a `most` of 0. The eye is passed on
  // regardless, because the mesh pass sorts the solids by it.
  const bool hazy = camera.skyHorizon.a > 0;
  meshPass_.fog = {camera.skyHorizon,         camera.fogStart, camera.fogEnd,
                   hazy ? camera.fogMost : 0, eye.position(),  eye.forward()};
  stats_.drawCalls += meshPass_.Draw(batcher, false, viewProjection, lighting_, meshes_, textures_);
  if (bottom) stats_.drawCalls += sky_.Draw(camera);  // a view over another leaves it be
  const BlobShadows& shadows = keptNow_->shadows;
  {
    PrepTimer timer(stats_.prepSeconds);
    visibleShadows_.Pick(shadows.circles(), shadows.changes(), viewProjection);
  }
  stats_.drawCalls += effectsPass_.DrawShadows(shadows.vertices(), shadows.changes(),
                                               visibleShadows_.runs(), viewProjection);
  // See-through solids (water, glass) blend over what lies behind them and hide nothing.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The depth test stays on, so solids still cover what is behind them; only the writing stops.
  glDepthMask(GL_FALSE);
  stats_.drawCalls += meshPass_.Draw(batcher, true, viewProjection, lighting_, meshes_, textures_);
  // glClear respects the depth mask too, so the next view could not clear its depth with the mask
  // left off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  {
    PrepTimer timer(stats_.prepSeconds);
    effects_.BuildTrails(scene.trails);
  }
  stats_.drawCalls += effectsPass_.DrawTrails(
      effects_.trails(), effects_.trailsRevision(), viewProjection, eye.position(),
      static_cast<float>(Time::time - effects_.trailTimeBase()));
  {
    PrepTimer timer(stats_.prepSeconds);
    effects_.BuildParticles(scene.particles);
  }
  stats_.drawCalls +=
      effectsPass_.DrawParticles(effects_.particles(), effects_.particleCount(), viewProjection);
}

void GlRenderBackend::SetRenderScale(float scale) { scale_ = std::clamp(scale, 0.1f, 1.0f); }

void GlRenderBackend::DrawFrame(Engine& engine) {
  // Counted from zero for each frame; the views then add to the same numbers, so a mesh seen by
  // two cameras counts twice.
  stats_ = {};
  NoteScene(engine);
  const int width = std::max(Screen::width, 1), height = std::max(Screen::height, 1);
  scaledLast_ = scale_ < 1;
  if (scaledLast_)
    DrawScaled(engine, width, height);
  else
    DrawFullScale(engine, width, height);
  // The window has no target object to ask for its size, so Capture() needs it from here.
  shownWidth_ = width;
  shownHeight_ = height;
  text_.EndFrame();
  WarmUpStep(engine);
  if (shown_ == Shown::Target) {
    target_.Resolve();
    if (present_) target_.PresentToWindow();
  }
  ReleaseUnused();
}

// Straight into the window saves a copy of every pixel a frame; multisampled edges need a
// picture of their own to be resolved from, and a kept picture one that outlives the swap.
void GlRenderBackend::DrawFullScale(Engine& engine, int width, int height) {
  if (present_ && !keepPicture_ && samples_ == 0) {
    shown_ = Shown::Window;
    GlFrameTarget::BindWindow(width, height);
    DrawScene(engine);
    DrawUi();
    return;
  }
  shown_ = Shown::Target;
  DrawInto(engine, target_, width, height);
}

void GlRenderBackend::DrawScaled(Engine& engine, int width, int height) {
  const auto part = [this](int size) {
    // Rounds to the nearest pixel but never to nothing: 7 at a scale of 0.5 gives 4, and 3 at 0.1
    // would give 0 and becomes 1.
    return std::max(1, static_cast<int>(static_cast<float>(size) * scale_ + 0.5f));
  };
  scaled_.Bind(part(width), part(height));
  DrawScene(engine);
  scaled_.Resolve();
  if (present_ && !keepPicture_) {
    shown_ = Shown::Window;
    scaled_.CopyTo(nullptr, width, height);
    // The interface is drawn after the copy, into the full-size window, so its text is not scaled
    // with the views.
    GlFrameTarget::BindWindow(width, height);
  } else {
    shown_ = Shown::Picture;
    picture_.Bind(width, height);
    scaled_.CopyTo(&picture_);
    picture_.BindPicture();
  }
  DrawUi();
}

void GlRenderBackend::ReleaseUnused() {
  const auto keep = [](GlFrameTarget& target, int& idle, bool used) {
    idle = used ? 0 : idle + 1;
    // A target goes at its 121st unused frame in a row; a single use starts the count again. The
    // delay avoids making it anew when the way of drawing changes back and forth.
    if (idle > kKeepUnused) target.Release();
  };
  keep(target_, targetIdle_, shown_ == Shown::Target);
  keep(scaled_, scaledIdle_, scaledLast_);
  keep(picture_, pictureIdle_, shown_ == Shown::Picture);
}

void GlRenderBackend::DrawInto(Engine& engine, GlFrameTarget& target, int width, int height) {
  target.Bind(width, height);
  DrawScene(engine);
  DrawUi();
}

void GlRenderBackend::DrawScene(Engine& engine) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // meshes wind clockwise seen from the front
  glDisable(GL_BLEND);

  FrameScene& scene = frame_;
  {
    PrepTimer timer(stats_.prepSeconds, &stats_.meshPrepSeconds);
    FrameScene::Collect(engine, scene);
    // Must be set before the views are drawn, as DrawView() takes its batchers and shadows from
    // it. The shadows are built once here and shared by the views.
    keptNow_ = &KeptFor(*scene.meshes);
    keptNow_->shadows.Build(*scene.meshes);
  }
  lighting_ = LightingOf(scene.light);
  stats_.shadowCasters = keptNow_->shadows.casters();
  // With no camera there is no view to clear the picture, so it is done here; the loop below then
  // has nothing to draw.
  if (scene.cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  const size_t bottom = BottomView(scene.cameras);
  for (size_t i = bottom; i < scene.cameras.size(); ++i) DrawView(scene, i, i == bottom);
}

void GlRenderBackend::DrawUi() {
  {
    PrepTimer timer(stats_.prepSeconds);
    ui_.Build(frame_.canvases);
  }
  stats_.preparedObjects = frame_.meshes->renderers() + ui_.graphics();
  // Interface calls are counted on their own and in the total.
  stats_.uiDrawCalls = uiPass_.Draw(ui_, Canvas::size(), textures_);
  stats_.drawCalls += stats_.uiDrawCalls;
}

GlRenderBackend::KeptMeshes& GlRenderBackend::KeptFor(const MeshScene& scene) {
  // Looks for the scene's slot and meanwhile for the one unused the longest, which is emptied when
  // the scene has none. With last uses of 5, 8, 6 and 7, a new scene takes the first slot; slots
  // never used hold 0 and go before the others.
  KeptMeshes* oldest = &kept_.front();
  for (KeptMeshes& k : kept_) {
    if (k.scene == scene.id()) {
      k.lastUse = ++keptUses_;
      return k;
    }
    if (k.lastUse < oldest->lastUse) oldest = &k;
  }
  *oldest = KeptMeshes{};
  oldest->scene = scene.id();
  oldest->lastUse = ++keptUses_;
  return *oldest;
}

PngImage GlRenderBackend::Capture() const {
  switch (shown_) {
    // Drawn straight into the window, the picture exists nowhere else and is read back from there.
    case Shown::Window:
      return {shownWidth_, shownHeight_, GlFrameTarget::ReadWindow(shownWidth_, shownHeight_)};
    case Shown::Picture:
      return {picture_.width(), picture_.height(), picture_.ReadPixels()};
    case Shown::Target:
      break;
  }
  // Also the way taken before the first frame, since `shown_` starts as Target.
  return {target_.width(), target_.height(), target_.ReadPixels()};
}

bool GlRenderBackend::SaveScreenshot(const std::string& path) {
  return PngFile::Write(path, Capture());
}

}  // namespace engine
