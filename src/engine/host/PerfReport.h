#pragma once
// The run's speed as --report gives it under "perf": frame times (milliseconds of work per
// frame, from the second frame on: the first pays for loading), draw calls per frame, the
// time from the process's start to its first frame, and the peak memory of the process.
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class PerfReport {
 public:
  // One frame: the milliseconds it worked (waits for the frame cap left out), its draw calls.
  void AddFrame(double ms, int drawCalls);
  nlohmann::json ToJson() const;
  int frames() const { return static_cast<int>(frameMs_.size()); }

  // Milliseconds since the process started (the kernel's clock of it, 10 ms steps).
  static double MsSinceProcessStart();
  // The most memory the process has held at once, in megabytes.
  static double PeakRssMb();

 private:
  std::vector<double> frameMs_;
  std::vector<double> drawCalls_;
  double firstFrameMs_ = -1;
};

}  // namespace engine
