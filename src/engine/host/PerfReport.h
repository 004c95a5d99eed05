#pragma once
// The run's speed as --report gives it under "perf": frame times (milliseconds of work per
// frame, from the second frame on: the first pays for loading), draw calls per frame, the
// time from the process's start to its first frame, and the peak memory of the process
// ("peakRssMb"; in a browser the size of the wasm heap, "wasmHeapMb").
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

class PerfReport {
 public:
  // One frame: the milliseconds it worked (waits for the frame cap left out), its draw calls.
  void AddFrame(double ms, int drawCalls);
  nlohmann::json ToJson() const;
  int frames() const { return static_cast<int>(frames_); }

  // Milliseconds since the process started (the kernel's clock of it, 10 ms steps).
  static double MsSinceProcessStart();
  // The most memory the process has held at once, in megabytes.
  static double PeakRssMb();

 private:
  // Counts per bucket rather than every sample, so a run of any length keeps the same memory:
  // frame times in buckets a thousandth of their size wide (a percentile is off by at most
  // 0.05 %), draw calls one bucket per count.
  static int MsBucket(double ms);
  static double BucketMs(int bucket);
  double MsPercentile(double fraction) const;
  int CallsPercentile(double fraction) const;

  std::vector<uint32_t> msBuckets_;
  std::vector<uint32_t> callBuckets_;
  uint64_t frames_ = 0;
  double maxMs_ = 0;
  int maxCalls_ = 0;
  double firstFrameMs_ = -1;
};

}  // namespace engine
