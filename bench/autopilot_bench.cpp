// The autopilot driving every level with the real executable, as a player's machine runs it:
// one headless process per level, each with its own preference file on disk. Reports how
// many times faster than real time the game runs and how many levels were completed: a level
// that is not completed is an error, not a figure. Two measures:
//   times_real_time     game seconds over wall seconds of the processes, start-up and store
//                       included (goal: at least 200 on one core);
//   x_cpu_worst         the slowest level's game seconds over its process's user + system
//                       time (the kernel's own accounting, so other programs on the machine
//                       do not count; goal: at least 400 for every level); x_cpu_all is the
//                       same over all levels, worst_level names the slowest ("mode-level").
// The cost of building one level's scene inside a process is BM_LoadLevelScene.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
  double cpuSeconds = 0;  // the process's user + system time
  std::string problem;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; }

// Runs the game with `args`, its output thrown away; the exit status and the process's own
// user + system time.
int RunGame(const std::vector<std::string>& args, double* cpuSeconds) {
  std::vector<char*> argv;
  std::string binary = ZELMORVANE_BINARY;
  argv.push_back(binary.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, binary.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  *cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  return status;
}

// One level in its own process; the report it wrote says how it ended.
LevelRun DriveLevel(const fs::path& dir, int mode, int level) {
  const fs::path report =
      dir / ("run-" + std::to_string(mode) + "-" + std::to_string(level) + ".json");
  LevelRun run;
  const int status = RunGame({"--headless", "--autopilot", "--mode", std::to_string(mode),
                              "--level", std::to_string(level), "--frames", "20000", "--data-dir",
                              (dir / "data").string(), "--report", report.string()},
                             &run.cpuSeconds);
  if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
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
  double game = 0, wall = 0, cpu = 0, worst = 0;
  int completed = 0, runs = 0, worstMode = 0, worstLevel = 0;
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
        cpu += run.cpuSeconds;
        const double x = run.cpuSeconds > 0 ? run.gameSeconds / run.cpuSeconds : 0;
        if (runs == 0 || x < worst) {
          worst = x;
          worstMode = mode;
          worstLevel = level;
        }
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
  if (cpu > 0) state.counters["x_cpu_all"] = game / cpu;
  state.counters["x_cpu_worst"] = worst;
  state.SetLabel("worst_level " + std::to_string(worstMode) + "-" + std::to_string(worstLevel));
  if (completed != runs) state.SkipWithError(("levels not completed:" + failures).c_str());
}
BENCHMARK(BM_AutopilotAllLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

// One level's process, three times: its game seconds over user + system time (x_cpu, the
// median run's).
void BM_AutopilotLevel(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0)), level = static_cast<int>(state.range(1));
  const fs::path dir = fs::temp_directory_path() / ("zelmorvane-bench-" + std::to_string(getpid()));
  std::vector<double> ratios;
  std::string problem;
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const LevelRun run = DriveLevel(dir, mode, level);
    if (!run.completed) problem = run.problem;
    if (run.cpuSeconds > 0) ratios.push_back(run.gameSeconds / run.cpuSeconds);
  }
  fs::remove_all(dir);
  std::sort(ratios.begin(), ratios.end());
  if (!ratios.empty()) state.counters["x_cpu"] = ratios[ratios.size() / 2];
  if (!problem.empty()) state.SkipWithError(("level not completed: " + problem).c_str());
}
BENCHMARK(BM_AutopilotLevel)
    ->ArgsProduct({{1, 2}, benchmark::CreateDenseRange(1, 16, 1)})
    ->ArgNames({"mode", "level"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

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
