// GlRenderBackend: the warm-up done after each frame's own drawing (see RenderWarmUp).
// It starts with the second frame of a scene (the first already pays for what it shows),
// draws one drawing-state sample a frame into a tiny picture, and copies up to
// kWarmUpUploadsPerFrame waiting meshes and pictures within kWarmUpBudgetMs. A frame with
// no scene loaded (a bare frame, a test's hand-built scene) does none of it.
#include <chrono>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/RenderWarmUp.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlRenderBackend.h"

namespace engine {

namespace {

constexpr int kSampleSize = 8;  // pixels of the picture samples draw into

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

bool GlRenderBackend::Resident(const Texture& texture) {
  return textures_.Has(texture) || uiPass_.atlas().Has(texture);
}

void GlRenderBackend::NoteScene(const Engine& engine) {
  if (engine.scenesLoaded() == 0) return;
  if (&engine == sceneEngine_ && engine.scenesLoaded() == scenesSeen_) {
    ++sceneFrames_;
    return;
  }
  sceneEngine_ = &engine;
  scenesSeen_ = engine.scenesLoaded();
  sceneFrames_ = 1;
  // The last scene's pictures would only crowd the atlas until it ran full in the middle of
  // this one (and was emptied and filled again in one frame).
  uiPass_.atlas().Clear();
}

void GlRenderBackend::WarmUpStep(Engine& engine) {
  if (&engine != sceneEngine_ || sceneFrames_ < 2) return;
  TakeWarmUpRequests(engine);
  if (!warmUp_.statesDone()) DrawWarmUpSample();
  const auto start = std::chrono::steady_clock::now();
  auto& waiting = warmUp_.waiting();
  while (!waiting.empty() && stats_.warmUpUploads < kWarmUpUploadsPerFrame &&
         MsSince(start) < kWarmUpBudgetMs) {
    const GlWarmUp::Waiting next = std::move(waiting.back());
    waiting.pop_back();
    if (UploadWaiting(next)) ++stats_.warmUpUploads;
  }
  RenderWarmUp::SetBusy(!warmUp_.done());
}

void GlRenderBackend::TakeWarmUpRequests(Engine& engine) {
  RenderWarmUp::Asked asked = RenderWarmUp::Take();
  for (auto& mesh : asked.meshes) warmUp_.Queue(std::move(mesh));
  for (auto& [texture, interface] : asked.textures) warmUp_.Queue(std::move(texture), interface);
  if (asked.scene || sceneFrames_ == 2) warmUp_.QueueScene(engine);
}

// One sample of the warm-up scene into the tiny picture; the first also draws a shadow, a
// trail and a particle. Counted apart from the frame's own figures.
void GlRenderBackend::DrawWarmUpSample() {
  const int sample = warmUp_.TakeSample();
  Engine& samples = warmUp_.Sample(sample);
  const RenderStats frame = stats_;
  std::swap(ui_, warmUi_);
  DrawInto(samples, warmTarget_, kSampleSize, kSampleSize);  // the meshes kept by engine
  std::swap(ui_, warmUi_);
  if (sample == 0) {
    const Mat4 identity(1);
    const std::vector<BlobVertex> blob = {{{0, 0, 0}, {0, 0}, {0, 0}, 1},
                                          {{0, 1, 0}, {0, 1}, {0, 0}, 1},
                                          {{1, 1, 0}, {1, 1}, {0, 0}, 1},
                                          {{1, 0, 0}, {1, 0}, {0, 0}, 1}};
    auto corner = [](float x, float y) {
      return TrailVertex{{x, y, 0}, {1, 0, 0}, 0, 1, {1, 1}, 1, {1, 1, 1, 1}};
    };
    const std::vector<TrailVertex> trail = {corner(0, 0), corner(0, 1), corner(1, 0)};
    effectsPass_.DrawShadows(blob, {}, {{0, 1}}, identity);
    effectsPass_.DrawTrails(trail, 0, identity, {0, 0, -1}, 0);
    const Particle particle{{0, 0, 0}, {0, 0, 0}, 0, 1, 1, Color::white};
    effectsPass_.DrawParticles({{&particle, 1}}, 1, identity);
  }
  stats_ = frame;
  stats_.warmUpSamples = 1;
}

bool GlRenderBackend::UploadWaiting(const GlWarmUp::Waiting& w) {
  if (w.mesh) {
    if (meshes_.Has(*w.mesh)) return false;
    meshes_.Get(*w.mesh);
    return true;
  }
  if (!w.texture) return false;
  const Texture& t = *w.texture;
  if (w.interface && GlUiAtlas::Suitable(t)) {
    if (uiPass_.atlas().Has(t)) return false;
    Vec4 where;  // a full atlas takes it later, when a frame draws it
    return uiPass_.atlas().Place(&t, where) == GlUiAtlas::Placement::Placed;
  }
  if (textures_.Has(t)) return false;
  textures_.Get(&t);
  return true;
}

}  // namespace engine
