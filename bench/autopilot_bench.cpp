// The autopilot driving every level headless in one process: how many times faster than
// real time the game runs (game seconds simulated over wall seconds, goal: at least 200 on
// one core), and how long each level's scene takes to load.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "content/level/LevelLoader.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "level/GameManager.h"
#include "progress/GameData.h"

namespace {

using Clock = std::chrono::steady_clock;

void Choose(int mode, int level) {
  game::GameData::ResetRunValues();
  game::GameData::SetMode(mode);
  game::GameData::SetLevel(level);
  game::GameData::SetVehicleNo(1);
}

// One level from loading to its outcome; the game seconds it took.
double DriveLevel(int mode, int level) {
  engine::Host host(1.0f / 60.0f);
  engine::Input::Reset();
  Choose(mode, level);
  game::LaunchOptions::autopilot = true;
  game::LaunchOptions::stopRequested = false;
  host.LoadScene("InGame");
  const float countdown = game::GameManager::LevelTimeFor(level, mode);
  host.StepUntil([] { return game::LaunchOptions::stopRequested; },
                 static_cast<int>((countdown + 20) * 60));
  return engine::Time::time;
}

void BM_AutopilotAllLevels(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  game::RegisterScenes();
  double game = 0, wall = 0;
  for (auto _ : state) {
    for (int mode = 1; mode <= game::kModeCount; ++mode) {
      for (int level = 1; level <= game::kLevelsPerMode; ++level) {
        const auto start = Clock::now();
        game += DriveLevel(mode, level);
        wall += std::chrono::duration<double>(Clock::now() - start).count();
      }
    }
  }
  state.counters["game_seconds"] = game / static_cast<double>(state.iterations());
  state.counters["times_real_time"] = game / wall;
  game::LaunchOptions::autopilot = false;
}
BENCHMARK(BM_AutopilotAllLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

// Building the gameplay scene of a level and its first frame (the car builds its rig then).
void BM_LoadLevelScene(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  game::RegisterScenes();
  const int mode = static_cast<int>(state.range(0)), level = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto host = std::make_unique<engine::Host>(1.0f / 60.0f);
    Choose(mode, level);
    state.ResumeTiming();
    host->LoadScene("InGame");
    host->Step();
    state.PauseTiming();
    host.reset();  // tearing the scene down is not part of loading it
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadLevelScene)
    ->ArgsProduct({{1, 2}, benchmark::CreateDenseRange(1, 16, 1)})
    ->ArgNames({"mode", "level"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
