// The run's speed figures: the percentiles of frame times and draw calls come from counts per
// bucket, within a twentieth of a percent of the exact ones, and the longest frame is exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/host/PerfReport.h"

namespace {

using engine::PerfReport;

double Exact(std::vector<double> v, double fraction) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(fraction * static_cast<double>(v.size() - 1) + 0.5)];
}

TEST(PerfReportTest, PercentilesStayCloseToTheExactOnesAndTheLongestFrameIsExact) {
  const struct {
    const char* name;
    std::function<double(int)> ms;
  } cases[] = {
      {"steady", [](int) { return 16.667; }},
      {"a rising ramp", [](int i) { return 0.5 + i * 0.01; }},
      {"mostly fast, a few spikes",
       [](int i) { return i % 97 == 0 ? 48.0 + i % 7 : 2.0 + (i % 13) * 0.1; }},
      {"tiny headless frames", [](int i) { return 0.0004 + (i % 5) * 0.0003; }},
  };
  for (const auto& c : cases) {
    PerfReport perf;
    perf.AddFrame(500, 99);  // the first frame counts as the start-up figure, not a frame
    std::vector<double> samples;
    for (int i = 0; i < 5000; ++i) {
      samples.push_back(c.ms(i));
      perf.AddFrame(samples.back(), i % 40);
    }
    const auto json = perf.ToJson();
    EXPECT_EQ(perf.frames(), 5000) << c.name;
    for (const auto& [field, fraction] : {std::pair{"frameMsP50", 0.5}, {"frameMsP99", 0.99}}) {
      const double exact = Exact(samples, fraction);
      EXPECT_NEAR(json[field].get<double>(), exact, std::max(exact * 0.0005, 0.0011))
          << c.name << " " << field;
    }
    EXPECT_DOUBLE_EQ(json["frameMsMax"].get<double>(),
                     std::round(*std::max_element(samples.begin(), samples.end()) * 1000) / 1000)
        << c.name;
    EXPECT_EQ(json["drawCallsP50"], 20) << c.name;
    EXPECT_EQ(json["drawCallsMax"], 39) << c.name;
  }
}

TEST(PerfReportTest, ARunWithoutFramesReportsZeros) {
  PerfReport perf;
  perf.AddFrame(10, 5);
  const auto json = perf.ToJson();
  EXPECT_EQ(json["frameMsP50"], 0);
  EXPECT_EQ(json["frameMsMax"], 0);
  EXPECT_EQ(json["drawCallsMax"], 0);
}

}  // namespace
