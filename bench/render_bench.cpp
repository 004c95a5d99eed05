// Cost of drawing the game's real scenes with the OpenGL renderer at 1280 x 720 (under Xvfb
// that is Mesa's software rasteriser): the menu, and levels with their autopilot driving from
// the intro to the park. Every frame of the scene is followed, in the same window, by a raw
// frame (the window cleared and swapped, no renderer) and by a bare frame through the
// offscreen path (the renderer drawing an empty scene into its own picture, copied to the
// window), so the ratios hold when the machine's speed drifts. One window serves every
// benchmark of the process.
//   x_raw_p50, x_raw_p99     scene frame (median, 99th percentile) over the raw frame's median
//   x_offscreen_p50          scene frame median over the offscreen bare frame's median
//   raw_ms_p50, offscreen_bare_ms_p50   those two frames' medians
//   draw_calls_p50/p99/max   draw calls per frame
//   frame_ms_p50/p99/max     scene frame from the second frame on
//   frame_ms_max_at          which frame that longest one was (1: the second), to find spikes
//   cpu_ms_p50               CPU time the process spent on a scene frame (all its threads):
//                            steadier than frame times on a busy machine, for comparisons
//   frames_over_33ms         frames after the first that took longer than 33 ms
//   render_scale_p50         the render scale the frames were drawn at (median)
//   warm_up_frames           frames that also did renderer warm-up work (see RenderWarmUp)
//   prep_ns_per_object       CPU drawing preparation (gathering, shadows, batching,
//                            interface) per mesh renderer and interface graphic drawn
//   prep_mesh_ns_per_object  of it, the meshes' share (gathering, shadows, batching)
//   prep_other_ns_per_object of it, the interface's, the trails' and the particles' share
// Goals: draw calls <= 60 at p99, x_raw_p50 <= 3, prep <= 40 ns per object; on two cores
// (taskset -c 0,1 for Xvfb and the benchmark) level 16 of mode 2 at p99 <= 14 ms and no frame
// over 33 ms after the first. ZELMORVANE_BENCH_SCALE=auto draws at the scale "Auto" picks from
// the frame times (as the game does), =0.75 or =0.5 at that scale; 1 by default.
// ZELMORVANE_BENCH_OFFSCREEN=1 draws the scene frames through the offscreen picture too.
// ZELMORVANE_BENCH_SHOT=dir/ saves each scene's last frame there.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrameSamples.h"
#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "content/level/LevelLoader.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/host/RunReport.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderScaleController.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/FrameDrawer.h"
#include "engine/window/Window.h"
#include "level/GameManager.h"
#include "progress/GameData.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using benchstats::Max;
using benchstats::Median;
using benchstats::P99;

// CPU time of the whole process (the game's thread and the rasteriser's), in milliseconds.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Ms(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// The process's one window and renderer; opening a second would measure another context.
struct Stage {
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderBackend> backend;
  std::string error;

  static Stage& Get() {
    static Stage stage = [] {
      Stage s;
      s.window = Window::Open({"render bench", 1280, 720, false, /*vsync=*/false}, s.error);
      if (s.window) s.backend = GlRenderBackend::Create(true, s.error);
      return s;
    }();
    return stage;
  }

  // The stage with the game's scenes registered, or null (the benchmark skipped) without a window.
  static Stage* ReadyFor(benchmark::State& state) {
    Stage& stage = Get();
    if (!stage.backend) {
      state.SkipWithError(("no OpenGL window: " + stage.error).c_str());
      return nullptr;
    }
    Log::SetQuiet(true);
    game::RegisterScenes();
    return &stage;
  }
};

struct Samples {
  std::vector<double> sceneMs, sceneCpuMs, rawMs, offscreenMs, drawCalls, uiDrawCalls, prepNs,
      meshPrepNs, otherPrepNs, scales;
  int warmUpFrames = 0;
};

// The scale the scene frames are drawn at: fixed, or chosen by "Auto" as the game does.
struct BenchScale {
  bool automatic = false;
  float fixed = 1;
  RenderScaleController controller;
  static BenchScale FromEnvironment() {
    BenchScale b;
    const char* v = std::getenv("ZELMORVANE_BENCH_SCALE");
    if (!v) return b;
    if (std::string(v) == "auto")
      b.automatic = true;
    else
      b.fixed = std::clamp(static_cast<float>(std::atof(v)), 0.1f, 1.0f);
    return b;
  }
  float Next(double frameMs) { return automatic ? controller.Frame(frameMs, 1000.0 / 60) : fixed; }
};
BenchScale& Scale() {
  static BenchScale scale = BenchScale::FromEnvironment();
  return scale;
}

// The least a frame of the window can cost: cleared and swapped, nothing drawn.
void RawFrame(Stage& stage) {
  GlFrameTarget::BindWindow(stage.window->width(), stage.window->height());
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  stage.window->Swap();
}

// One frame of the scene, then a raw frame and a bare frame through the offscreen picture
// (an engine with nothing in it).
void MeasureFrame(Host& host, Engine& empty, Stage& stage, Samples& s) {
  auto start = Clock::now();
  const double cpu = ProcessCpuMs();
  host.Step();
  stage.window->Swap();
  s.sceneMs.push_back(Ms(start));
  s.sceneCpuMs.push_back(ProcessCpuMs() - cpu);
  s.scales.push_back(stage.backend->renderScale());
  const RenderStats& stats = stage.backend->stats();
  s.drawCalls.push_back(stats.drawCalls);
  s.uiDrawCalls.push_back(stats.uiDrawCalls);
  if (stats.warmUpSamples + stats.warmUpUploads > 0) ++s.warmUpFrames;
  if (stats.preparedObjects > 0) {
    s.prepNs.push_back(stats.prepSeconds * 1e9 / stats.preparedObjects);
    s.meshPrepNs.push_back(stats.meshPrepSeconds * 1e9 / stats.preparedObjects);
    s.otherPrepNs.push_back((stats.prepSeconds - stats.meshPrepSeconds) * 1e9 /
                            stats.preparedObjects);
  }
  const float next = Scale().Next(s.sceneMs.back());
  start = Clock::now();
  RawFrame(stage);
  s.rawMs.push_back(Ms(start));
  stage.backend->KeepPicture(true);
  stage.backend->SetRenderScale(1);
  start = Clock::now();
  stage.backend->DrawFrame(empty);
  stage.window->Swap();
  s.offscreenMs.push_back(Ms(start));
  static const bool offscreenScene = std::getenv("ZELMORVANE_BENCH_OFFSCREEN") != nullptr;
  stage.backend->KeepPicture(offscreenScene);
  stage.backend->SetRenderScale(next);
}

void Report(benchmark::State& state, const Samples& s) {
  std::vector<double> afterFirst(s.sceneMs.begin() + (s.sceneMs.empty() ? 0 : 1), s.sceneMs.end());
  const double raw = Median(s.rawMs), offscreen = Median(s.offscreenMs);
  state.counters["frames"] = static_cast<double>(s.sceneMs.size());
  state.counters["raw_ms_p50"] = raw;
  state.counters["offscreen_bare_ms_p50"] = offscreen;
  state.counters["render_scale_p50"] = Median(s.scales);
  state.counters["cpu_ms_p50"] = Median(s.sceneCpuMs);
  state.counters["frames_over_33ms"] = static_cast<double>(
      std::count_if(afterFirst.begin(), afterFirst.end(), [](double ms) { return ms > 33; }));
  state.counters["frame_ms_p50"] = Median(afterFirst);
  state.counters["frame_ms_p99"] = P99(afterFirst);
  state.counters["frame_ms_max"] = Max(afterFirst);
  state.counters["frame_ms_max_at"] = static_cast<double>(
      1 + std::max_element(afterFirst.begin(), afterFirst.end()) - afterFirst.begin());
  state.counters["warm_up_frames"] = s.warmUpFrames;
  state.counters["first_frame_ms"] = s.sceneMs.empty() ? 0 : s.sceneMs.front();
  if (raw > 0) {
    state.counters["x_raw_p50"] = Median(afterFirst) / raw;
    state.counters["x_raw_p99"] = P99(afterFirst) / raw;
  }
  if (offscreen > 0) state.counters["x_offscreen_p50"] = Median(afterFirst) / offscreen;
  state.counters["draw_calls_p50"] = Median(s.drawCalls);
  state.counters["draw_calls_p99"] = P99(s.drawCalls);
  state.counters["draw_calls_max"] = Max(s.drawCalls);
  state.counters["ui_draw_calls_p50"] = Median(s.uiDrawCalls);
  state.counters["prep_ns_per_object"] = Median(s.prepNs);
  state.counters["prep_mesh_ns_per_object"] = Median(s.meshPrepNs);
  state.counters["prep_other_ns_per_object"] = Median(s.otherPrepNs);
}

// The scene as its last frame left it (the bare frame drew over it since).
void SaveShot(Stage& stage, Engine& scene, const std::string& name) {
  const char* dir = std::getenv("ZELMORVANE_BENCH_SHOT");
  if (!dir) return;
  stage.backend->DrawFrame(scene);
  stage.backend->SaveScreenshot(std::string(dir) + name + ".png");
}

// Loads `scene` and measures `frames` frames, or until the level's outcome with the autopilot.
// `choose` runs once the run's (in-memory) store is open, as the menu's choices would.
void RunScene(
    benchmark::State& state, const std::string& scene, int frames, const std::string& shotName,
    const std::function<void()>& choose = [] {}) {
  Stage* ready = Stage::ReadyFor(state);
  if (!ready) return;
  Stage& stage = *ready;
  for (auto _ : state) {
    Samples samples;
    {
      Host host(1.0f / 60.0f);
      Input::Reset();
      FrameDrawer::Install(host.engine(), *stage.backend);
      Engine empty;
      host.engine().MakeCurrent();
      choose();
      RunReport::Clear();
      game::LaunchOptions::stopRequested = false;
      host.LoadScene(scene);
      for (int i = 0; i < frames && !game::LaunchOptions::stopRequested; ++i)
        MeasureFrame(host, empty, stage, samples);
      SaveShot(stage, host.engine(), shotName);
    }
    if (samples.sceneMs.size() < 2) {
      state.SkipWithError(("the scene " + scene + " did not run (its content not found?)").c_str());
      return;
    }
    Report(state, samples);
  }
}

void Level(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0)), level = static_cast<int>(state.range(1));
  game::LaunchOptions::autopilot = true;
  const int frames = static_cast<int>((game::LoadLevel(mode, level).value().countdown + 20) * 60);
  RunScene(state, "InGame", frames, "level-" + std::to_string(mode) + "-" + std::to_string(level),
           [&] {
             game::GameData::ResetRunValues();
             game::GameData::SetMode(mode);
             game::GameData::SetLevel(level);
             game::GameData::SetVehicleNo(1);
           });
  game::LaunchOptions::autopilot = false;
  const auto& report = engine::RunReport::fields();
  const bool completed = report.contains("outcome") && report["outcome"] == "completed";
  state.counters["completed"] = completed ? 1 : 0;
  if (!completed) state.SkipWithError("the autopilot did not complete the level");
}
BENCHMARK(Level)
    ->Args({2, 16})
    ->Args({1, 16})
    ->Args({1, 11})
    ->Args({1, 1})
    ->ArgNames({"mode", "level"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A first run the way a player meets it, in the one window: the splash, the sign-in page,
// the menu with its daily reward, the garage, a level of mode 2 through the loading bar with
// its intro, handover and autopilot, the results page, back to the menu through the level's
// loading bar, and the next level the same way. The frames of the clicks themselves are not
// measured (the host steps them); every other frame is. ZELMORVANE_BENCH_SPIKES=1 names each
// frame over 50 ms and where the way was.
class Player {
 public:
  Player(Host& host, Engine& empty, Stage& stage, Samples& samples)
      : host_(host), empty_(empty), stage_(stage), samples_(samples) {}
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  bool Until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }
  // Waits (up to 10 s) for the element to be active and on top (panels slide in), then clicks
  // it; false when it never was.
  bool Click(const std::string& path) {
    step = path;
    GameObject* o = nullptr;
    if (!Until([&] { return (o = host_.engine().Find(path)) != nullptr; }, 600)) return false;
    for (int tries = 0; tries < 20; ++tries) {
      Frames(30);
      if (GameObject* now = host_.engine().Find(path); now && host_.ClickUI(now)) return true;
    }
    return false;
  }
  bool InScene(const std::string& name, int maxFrames = 900) {
    step = "the scene " + name;
    return Until([&] { return host_.engine().activeSceneName() == name; }, maxFrames);
  }
  bool PlayLevel(const std::string& levelCard) {
    return Click("MenuCanvas/Title/PlayButton") && Click("MenuCanvas/ModeSelection/Mode2") &&
           Click("MenuCanvas/LevelPage1/" + levelCard) && Click("MenuCanvas/GarageStore/Play") &&
           InScene("InGame") &&
           Until(
               [] {
                 return game::GameManager::instance &&
                        game::GameManager::instance->levelCompleted();
               },
               60 * 90) &&
           Click("InGameResults/LevelCompleted/Bottom/Menu") && InScene("Menu");
  }

 private:
  void Frame() {
    MeasureFrame(host_, empty_, stage_, samples_);
    static const bool tell = std::getenv("ZELMORVANE_BENCH_SPIKES") != nullptr;
    if (tell && samples_.sceneMs.size() > 1 && samples_.sceneMs.back() > 50)
      std::fprintf(stderr, "frame %zu: %.1f ms in %s, at %s\n", samples_.sceneMs.size() - 1,
                   samples_.sceneMs.back(), host_.engine().activeSceneName().c_str(), step.c_str());
    game::LaunchOptions::stopRequested = false;  // the autopilot's end of run does not end this one
  }
  Host& host_;
  Engine& empty_;
  Stage& stage_;
  Samples& samples_;

 public:
  std::string step;  // what it did or waited for last
};

void Playthrough(benchmark::State& state) {
  Stage* ready = Stage::ReadyFor(state);
  if (!ready) return;
  Stage& stage = *ready;
  game::LaunchOptions::autopilot = true;
  for (auto _ : state) {
    Samples samples;
    bool through = false;
    {
      Host host(1.0f / 60.0f);
      Input::Reset();
      FrameDrawer::Install(host.engine(), *stage.backend);
      Engine empty;
      host.engine().MakeCurrent();
      RunReport::Clear();
      host.LoadScene("Splash");
      Player player(host, empty, stage, samples);
      through = player.InScene("SignInPage", 600) &&
                player.Click("SignInCanvas/PrivacyPage/Continue") &&
                player.Click("SignInCanvas/SignInPanel/PlayAsGuest") && player.InScene("Menu") &&
                player.Click("OverlayCanvas/DailyRewardPanel/Box/Day1/Claim") &&
                player.PlayLevel("Level1") && player.PlayLevel("Level2");
      if (!through) {
        state.counters["stopped_in_frame"] = static_cast<double>(samples.sceneMs.size());
        state.SkipWithError(
            ("the way through stopped at " + player.step + " in " + host.engine().activeSceneName())
                .c_str());
      }
    }
    if (through) Report(state, samples);
  }
  game::LaunchOptions::autopilot = false;
}
BENCHMARK(Playthrough)->Iterations(1)->Unit(benchmark::kSecond);

// The menu, ten seconds of it: its panels slide in, its display car turns.
void Menu(benchmark::State& state) { RunScene(state, "Menu", 600, "menu"); }
BENCHMARK(Menu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
