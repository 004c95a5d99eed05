#include "engine/host/PerfReport.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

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

double Percentile(std::vector<double> v, double fraction) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t rank = static_cast<size_t>(fraction * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(rank, v.size() - 1)];
}

}  // namespace

void PerfReport::AddFrame(double ms, int drawCalls) {
  if (firstFrameMs_ < 0) {
    firstFrameMs_ = MsSinceProcessStart();
    return;  // the first frame pays for loading; it counts as the start-up figure
  }
  frameMs_.push_back(ms);
  drawCalls_.push_back(drawCalls);
}

nlohmann::json PerfReport::ToJson() const {
  const double maxMs = frameMs_.empty() ? 0 : *std::max_element(frameMs_.begin(), frameMs_.end());
  const double maxCalls =
      drawCalls_.empty() ? 0 : *std::max_element(drawCalls_.begin(), drawCalls_.end());
  return {{"frameMsP50", Round(Percentile(frameMs_, 0.5), 0.001)},
          {"frameMsP99", Round(Percentile(frameMs_, 0.99), 0.001)},
          {"frameMsMax", Round(maxMs, 0.001)},
          {"drawCallsP50", static_cast<int>(Percentile(drawCalls_, 0.5))},
          {"drawCallsMax", static_cast<int>(maxCalls)},
          {"firstFrameMs", Round(std::max(firstFrameMs_, 0.0), 0.1)},
          {"peakRssMb", Round(PeakRssMb(), 0.1)}};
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
