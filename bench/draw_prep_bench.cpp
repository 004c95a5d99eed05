// What the renderer does on the CPU before it calls OpenGL, on real scenes (levels with the
// autopilot a few seconds in, and the menu): gathering the frame's renderers, the blob
// shadows, batching the meshes of every camera and building the interface's triangles.
// The game runs one frame between two preparations (not timed), so each one sees what a
// frame of the game changes, as the renderer does. Needs no display. Reported per object
// drawn (mesh renderers and interface graphics): goal at most 50 ns. The interface is
// prepared once before the timing, as the game's renderer did during the warm-up frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/BlobShadows.h"
#include "engine/render/gl/EffectGeometry.h"
#include "engine/render/gl/FrameScene.h"
#include "engine/render/gl/MeshBatcher.h"
#include "engine/render/gl/MeshScene.h"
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
  std::vector<MeshBatcher> batchers;  // one per camera, as the renderer keeps them
  EffectGeometry effects;
  // The game's renderer drew the warm-up frames, so its interface has made the pictures of
  // the texts on show (first-frame work) by now.
  ui.Build(FrameScene::Collect(host.engine()).canvases);
  long objects = 0, instances = 0, views = 0, remade = 0;
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double, std::nano> spent{0}, gathering{0}, shadowing{0}, batching{0},
      effecting{0};
  for (auto _ : state) {
    host.Step(1);
    const auto start = Clock::now();
    const FrameScene frame = FrameScene::Collect(host.engine());
    const auto gathered = Clock::now();
    shadows.Build(*frame.meshes);
    const auto shadowed = Clock::now();
    if (batchers.size() < frame.cameras.size()) batchers.resize(frame.cameras.size());
    for (size_t i = 0; i < frame.cameras.size(); ++i) {
      const Camera* camera = frame.cameras[i];
      const Transform& eye = camera->transform();
      const auto before = Clock::now();
      batchers[i].Build(*frame.meshes, camera->ProjectionMatrix() * camera->ViewMatrix(),
                        eye.position());
      const auto between = Clock::now();
      effects.BuildTrails(frame.trails);
      effects.BuildParticles(frame.particles);
      batching += between - before;
      effecting += Clock::now() - between;
      benchmark::DoNotOptimize(batchers[i].instances().data());
      instances += static_cast<long>(batchers[i].instances().size());
      ++views;
    }
    ui.Build(frame.canvases);
    remade += ui.remade();
    text.EndFrame();
    const std::chrono::duration<double, std::nano> took = Clock::now() - start;
    gathering += gathered - start;
    shadowing += shadowed - gathered;
    state.SetIterationTime(took.count() * 1e-9);
    spent += took;
    objects += static_cast<long>(frame.meshes->renderers()) + ui.graphics();
  }
  const auto perFrame = [&state](long n) {
    return static_cast<double>(n) / static_cast<double>(state.iterations());
  };
  state.counters["objects"] = perFrame(objects);
  state.counters["views"] = perFrame(views);
  state.counters["instances"] = perFrame(instances);
  // Interface graphics whose triangles were made again, and whole walks of the interface.
  state.counters["ui_remade"] = perFrame(remade);
  state.counters["ui_walks"] = perFrame(ui.wholeBuilds() - 1);
  if (objects == 0) return;
  const auto perObject = [objects](auto part) {
    return part.count() / static_cast<double>(objects);
  };
  state.counters["ns_per_object"] = perObject(spent);
  state.counters["gather"] = perObject(gathering);
  state.counters["shadows"] = perObject(shadowing);
  state.counters["batch"] = perObject(batching);
  state.counters["effects"] = perObject(effecting);  // trails and particles
  state.counters["ui"] = perObject(spent - gathering - shadowing - batching - effecting);
}

void DrawPrepLevel(benchmark::State& state) { Prepare(state, "InGame", 300); }
BENCHMARK(DrawPrepLevel)
    ->Args({2, 16})
    ->Args({1, 16})
    ->Args({1, 11})
    ->ArgNames({"mode", "level"})
    ->Iterations(600)  // ten seconds of the game after the warm-up
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void DrawPrepMenu(benchmark::State& state) { Prepare(state, "Menu", 300); }
BENCHMARK(DrawPrepMenu)->Iterations(600)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
