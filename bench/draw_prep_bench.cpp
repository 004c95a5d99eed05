// What the renderer does on the CPU before it calls OpenGL, on real scenes (levels with the
// autopilot a few seconds in, and the menu): gathering the frame's renderers, the blob
// shadows, batching the meshes of every camera and building the interface's triangles.
// Needs no display. Reported per object drawn (mesh renderers and interface graphics):
// goal at most 50 ns.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/BlobShadows.h"
#include "engine/render/gl/EffectGeometry.h"
#include "engine/render/gl/FrameScene.h"
#include "engine/render/gl/MeshBatcher.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/UiGeometry.h"
#include "progress/GameData.h"

namespace {

using namespace engine;

void Prepare(benchmark::State& state, const std::string& scene, int warmFrames) {
  Log::SetQuiet(true);
  game::RegisterScenes();
  Host host(1.0f / 60.0f);
  if (scene == "InGame") {
    game::GameData::ResetRunValues();
    game::GameData::SetMode(static_cast<int>(state.range(0)));
    game::GameData::SetLevel(static_cast<int>(state.range(1)));
    game::GameData::SetVehicleNo(1);
    game::LaunchOptions::autopilot = true;
  }
  if (!host.LoadScene(scene)) {
    state.SkipWithError(("the scene " + scene + " did not load").c_str());
    return;
  }
  host.Step(warmFrames);
  game::LaunchOptions::autopilot = false;
  TextCache text;
  UiGeometry ui(&text);
  BlobShadows shadows;
  MeshBatcher batcher;
  EffectGeometry effects;
  long objects = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const FrameScene frame = FrameScene::Collect(host.engine());
    shadows.Build(frame.meshes, frame.meshMatrices);
    for (const Camera* camera : frame.cameras) {
      const Transform& eye = camera->transform();
      batcher.Build(frame.meshes, frame.meshMatrices, camera->ProjectionMatrix() * camera->ViewMatrix(), eye.position());
      effects.BuildTrails(frame.trails, eye.position(), 0);
      effects.BuildParticles(frame.particles, eye.right(), eye.up());
    }
    ui.Build(frame.canvases);
    objects += static_cast<long>(frame.meshes.size()) + ui.graphics();
    benchmark::DoNotOptimize(batcher.instances().data());
  }
  state.counters["objects"] = static_cast<double>(objects) / static_cast<double>(state.iterations());
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  if (objects > 0) state.counters["ns_per_object"] = spent.count() / static_cast<double>(objects);
}

void DrawPrepLevel(benchmark::State& state) { Prepare(state, "InGame", 300); }
BENCHMARK(DrawPrepLevel)
    ->Args({2, 16})
    ->Args({1, 16})
    ->Args({1, 11})
    ->ArgNames({"mode", "level"})
    ->Unit(benchmark::kMicrosecond);

void DrawPrepMenu(benchmark::State& state) { Prepare(state, "Menu", 300); }
BENCHMARK(DrawPrepMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
