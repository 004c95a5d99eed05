// Replays. BM_ReplayAllLevels records the autopilot's run of every level with the real
// executable (--record, one process each) and plays each file back headless (--replay),
// timing both: how many times faster than real time a replay runs beside the autopilot's run
// (goal: at least as fast), how large the files are per minute of play (goal: under 8 KB), and
// that every replay matched. BM_RecordOneFrame is what recording adds to a frame of play: the
// step's input record, the frame's length and now and then a place for the ghost (goal: under
// 1 % of a 60 Hz frame). BM_EncodeMinute writes a minute of play into the file format once, as
// happens when the level's outcome is known.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/level/LevelLoader.h"
#include "content/vehicles/CarBuilder.h"
#include "driving/vehicleController.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "replay/ReplayClock.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bool Run(const std::string& args) {
  const std::string command =
      std::string(ZELMORVANE_BINARY) + " --headless " + args + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

nlohmann::json Report(const fs::path& path) {
  try {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
  } catch (const std::exception&) {
    return {};
  }
}

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

void BM_ReplayAllLevels(benchmark::State& state) {
  const fs::path dir =
      fs::temp_directory_path() / ("zelmorvane-replay-bench-" + std::to_string(getpid()));
  double game = 0, recordWall = 0, replayWall = 0, bytes = 0;
  int matched = 0, runs = 0;
  std::string failures;
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (int mode = 1; mode <= game::kModeCount; ++mode) {
      for (int level = 1; level <= game::kLevelsPerMode; ++level) {
        const std::string name = std::to_string(mode) + "-" + std::to_string(level);
        const fs::path file = dir / (name + ".zrpl");
        auto start = Clock::now();
        const bool recorded =
            Run("--autopilot --mode " + std::to_string(mode) + " --level " + std::to_string(level) +
                " --seed 1 --data-dir " + (dir / ("a" + name)).string() + " --record " +
                file.string() + " --report " + (dir / (name + "-a.json")).string());
        recordWall += Seconds(start);
        start = Clock::now();
        const bool replayed = recorded && Run("--replay " + file.string() + " --data-dir " +
                                              (dir / ("b" + name)).string() + " --report " +
                                              (dir / (name + "-b.json")).string());
        replayWall += Seconds(start);
        ++runs;
        const auto b = Report(dir / (name + "-b.json"));
        if (replayed && b.value("replayMatches", false)) {
          ++matched;
          game += Report(dir / (name + "-a.json")).value("time", 0.0);
          bytes += static_cast<double>(fs::file_size(file));
        } else {
          failures += " " + name;
        }
      }
    }
  }
  fs::remove_all(dir);
  if (matched < runs) state.SkipWithError(("replays that did not match:" + failures).c_str());
  state.counters["autopilotX"] = recordWall > 0 ? game / recordWall : 0;
  state.counters["replayX"] = replayWall > 0 ? game / replayWall : 0;
  state.counters["bytesPerMinute"] = game > 0 ? bytes / (game / 60) : 0;
  state.counters["matched"] = matched;
}
BENCHMARK(BM_ReplayAllLevels)->Unit(benchmark::kSecond)->Iterations(1);

// A frame of play at 60 Hz with its share of 50 Hz physics steps: the recorder's work only.
void BM_RecordOneFrame(benchmark::State& state) {
  engine::Host host(1.0f / 60);
  game::ReplayRecorder* recorder = nullptr;
  game::vehicleController* car = nullptr;
  host.Build([&] {
    car = game::BuildCar(game::StandardCar(), "Car")->GetComponent<game::vehicleController>();
    recorder = engine::GameObject::Create("Recorder")->AddComponent<game::ReplayRecorder>();
  });
  recorder->Watch(car);
  host.Step();
  car->inputListener = nullptr;  // the benchmark calls the recorder itself
  engine::Time::deltaTime = engine::Time::unscaledDeltaTime = 1.0f / 60;
  game::CarInput input;
  int frame = 0;
  for (auto _ : state) {
    input.steer = static_cast<float>(frame % 200) / 200;
    if (frame % 6 != 5) recorder->OnCarInput(input);  // five steps in six frames
    recorder->Update();
    ++frame;
    if (recorder->replay.frames.size() >
        200000) {  // a long game: start a new record, as a level would
      state.PauseTiming();
      recorder->replay.frames.clear();
      recorder->replay.steps.clear();
      recorder->replay.track.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_RecordOneFrame);

// A minute of keyboard play on open ground, recorded as a level records it: the keys change
// every second and a half (accelerate, steer either way, brake, coast), the axes ramp as the
// keys make them, and the frames jitter around 1/60 s as a window's do, kept on the window's
// grid. The figure is the file's size for that minute.
void BM_KeyboardMinuteFile(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    engine::Host host(1.0f / 60);
    engine::Input::Reset();
    game::ReplayRecorder* recorder = nullptr;
    host.Build([&] {
      engine::GameObject* ground = engine::GameObject::Create("Ground");
      ground->transform().SetPosition({0, -0.5f, 0});
      ground->AddComponent<engine::BoxCollider>()->SetSize({2000, 1, 2000});
      auto* car =
          game::BuildCar(game::StandardCar(), "Car")->GetComponent<game::vehicleController>();
      recorder = engine::GameObject::Create("Recorder")->AddComponent<game::ReplayRecorder>();
      recorder->replay.frameUnit = game::ReplayClock::kWindowUnit;
      recorder->Watch(car);
    });
    using engine::Key;
    const std::vector<std::vector<Key>> pattern = {
        {Key::Up}, {Key::Up, Key::Left}, {Key::Up}, {Key::Up, Key::Right}, {Key::Down}, {}};
    uint32_t jitter = 12345;
    double clock = 0;
    int phase = -1;
    while (clock < 60) {
      const int now = static_cast<int>(clock / 1.5) % 6;
      if (now != phase) {
        engine::Input::Reset();
        for (Key k : pattern[static_cast<size_t>(now)]) engine::Input::PressKey(k);
        phase = now;
      }
      jitter = jitter * 1664525u + 1013904223u;
      const float real = 1.0f / 60 + (static_cast<float>(jitter >> 20) / 4096.0f - 0.5f) * 0.004f;
      host.SetDt(game::ReplayClock::OnWindowGrid(real));
      host.Step();
      clock += real;
    }
    bytes = game::EncodeReplay(recorder->replay).size();
  }
  state.counters["bytesPerMinute"] = static_cast<double>(bytes);
}
BENCHMARK(BM_KeyboardMinuteFile)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EncodeMinute(benchmark::State& state) {
  game::Replay minute;
  minute.frames.assign(3600, 1);
  game::CarInput input;
  for (int i = 0; i < 3000; ++i) {
    input.steer = std::sin(static_cast<float>(i) * 0.01f);
    input.throttle = i % 300 < 200 ? 1.0f : 0.0f;
    minute.steps.push_back(input);
    if (i % minute.trackEvery == 0)
      minute.track.push_back({{static_cast<float>(i) * 0.1f, 0.3f, 0}, 0});
  }
  size_t size = 0;
  for (auto _ : state) size = game::EncodeReplay(minute).size();
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeMinute)->Unit(benchmark::kMicrosecond);

}  // namespace
