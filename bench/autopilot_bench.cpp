// The autopilot driving every level with the real executable, as a player's machine runs it:
// one headless process per level, each with its own preference file on disk. Reports how
// many times faster than real time the game runs (game seconds over wall seconds of the
// processes, start-up and store included; goal: at least 200 on one core) and how many
// levels were completed: a level that is not completed is an error, not a figure.
// The cost of building one level's scene inside a process is BM_LoadLevelScene.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "content/Scenes.h"
#include "content/level/LevelLoader.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "progress/GameData.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct LevelRun {
  bool completed = false;
  double gameSeconds = 0;
  std::string problem;
};

// One level in its own process; the report it wrote says how it ended.
LevelRun DriveLevel(const fs::path& dir, int mode, int level) {
  const fs::path report =
      dir / ("run-" + std::to_string(mode) + "-" + std::to_string(level) + ".json");
  const std::string command = std::string(ZELMORVANE_BINARY) + " --headless --autopilot --mode " +
                              std::to_string(mode) + " --level " + std::to_string(level) +
                              " --frames 20000 --data-dir " + (dir / "data").string() +
                              " --report " + report.string() + " >/dev/null 2>&1";
  LevelRun run;
  const int status = std::system(command.c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    run.problem = "exit status " + std::to_string(status);
    return run;
  }
  try {
    std::ifstream in(report);
    const auto json = nlohmann::json::parse(in);
    run.gameSeconds = json.value("time", 0.0);
    run.completed = json.value("outcome", "") == "completed";
    if (!run.completed) run.problem = "outcome " + json.value("outcome", std::string("none"));
  } catch (const std::exception& e) {
    run.problem = std::string("unreadable report: ") + e.what();
  }
  return run;
}

void BM_AutopilotAllLevels(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("zelmorvane-bench-" + std::to_string(getpid()));
  double game = 0, wall = 0;
  int completed = 0, runs = 0;
  std::string failures;
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (int mode = 1; mode <= game::kModeCount; ++mode) {
      for (int level = 1; level <= game::kLevelsPerMode; ++level) {
        const auto start = Clock::now();
        const LevelRun run = DriveLevel(dir, mode, level);
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        game += run.gameSeconds;
        ++runs;
        if (run.completed)
          ++completed;
        else
          failures +=
              " " + std::to_string(mode) + "-" + std::to_string(level) + " (" + run.problem + ")";
      }
    }
  }
  fs::remove_all(dir);
  state.counters["levels_completed"] = completed;
  state.counters["levels_run"] = runs;
  state.counters["game_seconds"] = game / static_cast<double>(state.iterations());
  if (wall > 0) state.counters["times_real_time"] = game / wall;
  if (completed != runs) state.SkipWithError(("levels not completed:" + failures).c_str());
}
BENCHMARK(BM_AutopilotAllLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

// Building the gameplay scene of a level and its first frame (the car builds its rig then).
void BM_LoadLevelScene(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  game::RegisterScenes();
  const int mode = static_cast<int>(state.range(0)), level = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto host = std::make_unique<engine::Host>(1.0f / 60.0f);
    game::GameData::ResetRunValues();
    game::GameData::SetMode(mode);
    game::GameData::SetLevel(level);
    game::GameData::SetVehicleNo(1);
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
