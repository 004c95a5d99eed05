// Cost of drawing a frame with the OpenGL renderer at 1280 x 720 (under Xvfb that is Mesa's
// software rasteriser): a bare frame (clear and swap, no scene) against the busy scene of
// RenderScene.h (400 obstacles, a car, a trail, particles and a full UI overlay). Reports
// the draw calls of the busy frame and its cost as a multiple of the bare frame.
// ZELMORVANE_BENCH_SHOT=file.png also saves the busy frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "RenderScene.h"
#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/FrameDrawer.h"
#include "engine/window/Window.h"

namespace {

using namespace engine;

double bareSeconds = 0;  // per frame, from the bare run (registered first, so it runs first)

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct Stage {
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderBackend> backend;
  std::string error;

  bool Open() {
    window = Window::Open({"render bench", 1280, 720, false, /*vsync=*/false}, error);
    if (window) backend = GlRenderBackend::Create(true, error);
    return backend != nullptr;
  }
};

void BareFrame(benchmark::State& state) {
  Stage stage;
  if (!stage.Open()) {
    state.SkipWithError(("no OpenGL window: " + stage.error).c_str());
    return;
  }
  Host host;
  FrameDrawer::Install(host.engine(), *stage.backend);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    host.Step();
    stage.window->Swap();
  }
  bareSeconds = Seconds(start) / static_cast<double>(state.iterations());
  state.counters["draw_calls"] = stage.backend->stats().drawCalls;
  state.counters["frame_ms"] = bareSeconds * 1000;
}

void BusyFrame(benchmark::State& state) {
  Stage stage;
  if (!stage.Open()) {
    state.SkipWithError(("no OpenGL window: " + stage.error).c_str());
    return;
  }
  Host host;
  FrameDrawer::Install(host.engine(), *stage.backend);
  host.Build([] { renderscene::Build(); });
  host.Step(30);  // the trail and the dust build up
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    host.Step();
    stage.window->Swap();
  }
  const double frame = Seconds(start) / static_cast<double>(state.iterations());
  const RenderStats& s = stage.backend->stats();
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["instances"] = s.meshInstances;
  state.counters["frame_ms"] = frame * 1000;
  if (bareSeconds > 0) state.counters["x_bare"] = frame / bareSeconds;
  if (const char* shot = std::getenv("ZELMORVANE_BENCH_SHOT")) stage.backend->SaveScreenshot(shot);
}

BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
