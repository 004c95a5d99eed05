// Cost of one preference read and one durable write on a file store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

}  // namespace
