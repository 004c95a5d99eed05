/*
 * Collects named phases with the time each ended and returns them as JSON. Mark stamps a phase
 * through MsNow, which adds steady time to a process age read just once.
 */
#include "engine/host/StartupTimeline.h"

#include <chrono>
#include <cmath>

#include "engine/host/PerfReport.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

struct Origin {
  Clock::time_point at;
  double processAgeMs = 0;
};

// The static is set on the first call, reading both clocks together. Clear empties the marks but
// leaves this origin, so later times still count from the process start.
Origin& FirstMark() {
  static Origin origin{Clock::now(), PerfReport::MsSinceProcessStart()};
  return origin;
}

}  // namespace

std::vector<std::pair<std::string, double>>& StartupTimeline::Marks() {
  static std::vector<std::pair<std::string, double>> marks;
  return marks;
}

double StartupTimeline::MsNow() {
  const Origin& origin = FirstMark();
  return origin.processAgeMs +
         std::chrono::duration<double, std::milli>(Clock::now() - origin.at).count();
}

void StartupTimeline::Mark(const std::string& phase) {
  // Rounded to a tenth of a millisecond: 123.456 becomes 1235 tenths, stored as 123.5.
  Marks().emplace_back(phase, std::round(MsNow() * 10) / 10);
}

nlohmann::json StartupTimeline::ToJson() {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [phase, ms] : Marks()) list.push_back({{"phase", phase}, {"ms", ms}});
  return list;
}

void StartupTimeline::Clear() { Marks().clear(); }

}  // namespace engine
