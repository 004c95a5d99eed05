// Cost of one preference read and one write on a file store, the spread of write times a
// frame feels (p50, p99, max), and what a coin pickup's write adds to a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"

using engine::Prefs;

namespace {

// A file store in a fresh temporary folder for the length of one benchmark.
class TempStore {
 public:
  TempStore() {
    char pattern[] = "/tmp/zelmorvane-bench-XXXXXX";
    if (mkdtemp(pattern)) dir_ = pattern;
    Prefs::Open(dir_ + "/prefs.sqlite");
  }
  ~TempStore() {
    Prefs::Close();
    std::filesystem::remove_all(dir_);
  }

 private:
  std::string dir_;
};

void BM_PrefsGetInt(benchmark::State& state) {
  TempStore store;
  for (int i = 0; i < 100; ++i) Prefs::SetInt("level." + std::to_string(i), i);
  for (auto _ : state) benchmark::DoNotOptimize(Prefs::GetInt("level.42"));
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsSetInt(benchmark::State& state) {
  TempStore store;
  int value = 0;
  for (auto _ : state) Prefs::SetInt("coins", ++value);  // a new value each time: a real write
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsSetString(benchmark::State& state) {
  TempStore store;
  int value = 0;
  for (auto _ : state) Prefs::SetString("player.name", "Player " + std::to_string(++value));
}
BENCHMARK(BM_PrefsSetString);

// Write latency as a frame feels it: p50, p99 and max of single writes, in microseconds.
std::vector<double> TimedWrites(int count, const std::function<void(int)>& write) {
  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto begin = std::chrono::steady_clock::now();
    write(i);
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  return micros;
}

void ReportPercentiles(benchmark::State& state, std::vector<double> micros,
                       const std::string& prefix) {
  std::sort(micros.begin(), micros.end());
  const auto at = [&](double q) { return micros[static_cast<size_t>(q * (micros.size() - 1))]; };
  state.counters[prefix + "p50_us"] = at(0.5);
  state.counters[prefix + "p99_us"] = at(0.99);
  state.counters[prefix + "max_us"] = micros.back();
}

void BM_PrefsWriteLatency(benchmark::State& state) {
  TempStore store;
  std::vector<double> micros;
  for (auto _ : state) {
    micros = TimedWrites(2000, [](int i) { Prefs::SetInt("Coins", 1000 + i); });
  }
  ReportPercentiles(state, micros, "");
}
BENCHMARK(BM_PrefsWriteLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

// The writes of a completed level, as the results screen makes them.
void CompleteLevel(int i) {
  engine::PrefsBatch batch;
  Prefs::SetString("IsLevelUnlock" + std::to_string(i % 16 + 2) + "OfMode1", "true");
  Prefs::SetInt("CurrentLevelStar" + std::to_string(i % 16 + 1) + "OfMode1", 3);
  Prefs::SetInt("LevelBest" + std::to_string(i % 16 + 1) + "OffMode1", 500 + i);
  Prefs::SetInt("TotalScore", 10000 + i);
  Prefs::SetInt("Coins", 2000 + i);
}

void BM_PrefsLevelCompleteWrites(benchmark::State& state) {
  TempStore store;
  std::vector<double> micros;
  for (auto _ : state) micros = TimedWrites(500, CompleteLevel);
  ReportPercentiles(state, micros, "");
}
BENCHMARK(BM_PrefsLevelCompleteWrites)->Iterations(1)->Unit(benchmark::kMillisecond);

// What one coin pickup's write adds to an engine frame of a small scene.
class CoinWriter : public engine::Component {
 public:
  bool writing = false;
  void Update() override {
    if (writing) Prefs::SetInt("Coins", ++coins_);
  }

 private:
  int coins_ = 0;
};

void BM_FrameCostOfAWrite(benchmark::State& state) {
  TempStore store;
  engine::Time::Reset();
  engine::Engine e;
  e.MakeCurrent();
  for (int i = 0; i < 200; ++i)
    e.CreateObject("Obj" + std::to_string(i))->AddComponent<CoinWriter>();
  CoinWriter* writer = e.CreateObject("Writer")->AddComponent<CoinWriter>();
  e.Frame(1 / 60.f);
  std::vector<double> plain, written;
  for (auto _ : state) {
    writer->writing = false;
    plain = TimedWrites(1000, [&](int) { e.Frame(1 / 60.f); });
    writer->writing = true;
    written = TimedWrites(1000, [&](int) { e.Frame(1 / 60.f); });
  }
  std::sort(plain.begin(), plain.end());
  ReportPercentiles(state, written, "frame_");
  const double plainMedian = plain[plain.size() / 2];
  state.counters["plain_frame_p50_us"] = plainMedian;
  state.counters["added_p50_us"] = state.counters["frame_p50_us"] - plainMedian;
  state.counters["added_max_us"] = state.counters["frame_max_us"] - plainMedian;
}
BENCHMARK(BM_FrameCostOfAWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
