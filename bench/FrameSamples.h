#pragma once
// Frame times or counts gathered one per frame, and the figures the benchmarks quote.
#include <algorithm>
#include <vector>

namespace benchstats {

// The value below which `fraction` of the samples lie (nearest rank); 0 without samples.
inline double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const size_t rank = static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(rank, samples.size() - 1)];
}

inline double Median(const std::vector<double>& samples) { return Percentile(samples, 0.5); }
inline double P99(const std::vector<double>& samples) { return Percentile(samples, 0.99); }
inline double Max(const std::vector<double>& samples) {
  return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

}  // namespace benchstats
