// Decoding the house-ad pictures the server hands out: what one picture would cost a frame on
// the main thread (the reason PictureDecoder works on its own thread), and the main thread's
// share when it does: handing a decoded picture back.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "content/ContentDir.h"
#include "engine/host/Host.h"
#include "engine/render/PictureDecoder.h"

namespace {

std::string Picture(const std::string& name) {
  std::ifstream in(game::ContentPath("houseads/pictures/" + name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void BM_DecodeOnTheCallingThread(benchmark::State& state, const char* name) {
  const std::string bytes = Picture(name);
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(engine::DecodePicture(name, bytes, error));
  state.SetLabel(bytes.empty() ? "missing" : std::to_string(bytes.size()) + " bytes");
}
BENCHMARK_CAPTURE(BM_DecodeOnTheCallingThread, big_ad_1024x576, "monsterjumpBigAd.jpg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeOnTheCallingThread, icon_256, "harbortruckicon.jpg")
    ->Unit(benchmark::kMillisecond);

// Main-thread time of queuing a big picture plus the one frame that receives it decoded.
void BM_MainThreadShareOfADecode(benchmark::State& state) {
  const std::string bytes = Picture("monsterjumpBigAd.jpg");
  engine::Host host;
  auto& decoder = host.engine().Get<engine::PictureDecoder>();
  for (auto _ : state) {
    bool done = false;
    decoder.Decode("big", bytes,
                   [&](std::shared_ptr<engine::Texture>, const std::string&) { done = true; });
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the worker decodes meanwhile
    state.ResumeTiming();
    host.Step();
    if (!done) state.SkipWithError("the picture was not back after 60 ms");
  }
}
BENCHMARK(BM_MainThreadShareOfADecode)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
