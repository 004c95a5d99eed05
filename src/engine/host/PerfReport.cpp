#include "engine/host/PerfReport.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/heap.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/host/StartupTimeline.h"

namespace engine {

namespace {

// When the process started, in seconds of the clock /proc/uptime counts; < 0 unknown.
double ProcessStartSeconds() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  const size_t close = line.rfind(')');  // the command name may hold spaces
  if (close == std::string::npos) return -1;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  long long ticks = 0;
  if (!(fields >> ticks)) return -1;
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The clock the kernel counts process starts in.
double BootSeconds() {
  timespec t{};
  if (clock_gettime(CLOCK_BOOTTIME, &t) != 0) return -1;
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Taken while the program's statics start: the fallback for a system without /proc.
const auto kStaticStart = std::chrono::steady_clock::now();

double Round(double v, double step) {
  const double perUnit = std::round(1 / step);
  return std::round(v * perUnit) / perUnit;
}

// Frame times from a microsecond to 100 s fall in buckets each 1.001 times the one before.
constexpr double kSmallestMs = 0.001;
constexpr double kBucketRatio = 1.001;
constexpr int kMsBuckets = 18432;  // log(1e8) / log(1.001) is 18430
constexpr int kMaxCountedCalls = 1 << 16;

// The rank that a sorted list of `count` samples gives `fraction` (the nearest sample).
uint64_t Rank(uint64_t count, double fraction) {
  return static_cast<uint64_t>(fraction * static_cast<double>(count - 1) + 0.5);
}

// The bucket that holds the sample of `rank` (counting from 0).
int BucketOfRank(const std::vector<uint32_t>& buckets, uint64_t rank) {
  uint64_t seen = 0;
  for (size_t b = 0; b < buckets.size(); ++b) {
    seen += buckets[b];
    if (seen > rank) return static_cast<int>(b);
  }
  return static_cast<int>(buckets.size()) - 1;
}

}  // namespace

int PerfReport::MsBucket(double ms) {
  if (!(ms > kSmallestMs)) return 0;
  const int b = 1 + static_cast<int>(std::log(ms / kSmallestMs) / std::log(kBucketRatio));
  return std::min(b, kMsBuckets - 1);
}

double PerfReport::BucketMs(int bucket) {
  if (bucket == 0) return kSmallestMs;
  // The middle of the bucket (on the ratio's scale).
  return kSmallestMs * std::pow(kBucketRatio, bucket - 0.5);
}

void PerfReport::AddFrame(double ms, int drawCalls) {
  if (firstFrameMs_ < 0) {
    // On the start's timeline clock, so it agrees with the marks the start made.
    firstFrameMs_ = StartupTimeline::MsNow();
    return;  // the first frame pays for loading; it counts as the start-up figure
  }
  if (msBuckets_.empty()) msBuckets_.assign(kMsBuckets, 0);
  ++msBuckets_[MsBucket(ms)];
  const int calls = std::clamp(drawCalls, 0, kMaxCountedCalls);
  if (static_cast<size_t>(calls) >= callBuckets_.size()) callBuckets_.resize(calls + 1, 0);
  ++callBuckets_[calls];
  ++frames_;
  maxMs_ = std::max(maxMs_, ms);
  maxCalls_ = std::max(maxCalls_, calls);
}

double PerfReport::MsPercentile(double fraction) const {
  if (frames_ == 0) return 0;
  // Never past the longest frame, which is kept exactly.
  return std::min(BucketMs(BucketOfRank(msBuckets_, Rank(frames_, fraction))), maxMs_);
}

int PerfReport::CallsPercentile(double fraction) const {
  return frames_ == 0 ? 0 : BucketOfRank(callBuckets_, Rank(frames_, fraction));
}

nlohmann::json PerfReport::ToJson() const {
  return {{"frameMsP50", Round(MsPercentile(0.5), 0.001)},
          {"frameMsP99", Round(MsPercentile(0.99), 0.001)},
          {"frameMsMax", Round(maxMs_, 0.001)},
          {"drawCallsP50", CallsPercentile(0.5)},
          {"drawCallsMax", maxCalls_},
          {"firstFrameMs", Round(std::max(firstFrameMs_, 0.0), 0.1)},
#ifdef __EMSCRIPTEN__
          // A page has no process of its own to measure: its memory is the wasm heap, which
          // grows and never shrinks, so its size is also its peak.
          {"wasmHeapMb", Round(static_cast<double>(emscripten_get_heap_size()) / 1048576.0, 0.1)}};
#else
          {"peakRssMb", Round(PeakRssMb(), 0.1)}};
#endif
}

double PerfReport::MsSinceProcessStart() {
  const double start = ProcessStartSeconds(), now = BootSeconds();
  if (start >= 0 && now >= start) return (now - start) * 1000;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStaticStart)
      .count();
}

double PerfReport::PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace engine
