// The game's random numbers: repeatable from a seed and inside the asked range.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

namespace {

// Reseeds the one shared generator, so the result depends on the seed alone and not on earlier
// draws.
std::vector<uint32_t> Draw(uint32_t seed, int count) {
  Random::Seed(seed);
  std::vector<uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(Random::NextUInt());
  return out;
}

TEST(RandomTest, SameSeedSameSequence) {
  EXPECT_EQ(Draw(42, 64), Draw(42, 64));
  EXPECT_NE(Draw(42, 64), Draw(43, 64));
  EXPECT_NE(Draw(0, 64), std::vector<uint32_t>(64, 0u));  // seed 0 is as good as any
}

// The upper bound is excluded: Range(-3, 2) gives -3 to 1, five values, which is hi - lo. The
// fixed seed makes the 2000 draws the same on every run.
TEST(RandomTest, IntRangeStaysInsideAndReachesEveryValue) {
  Random::Seed(7);
  struct Case {
    int lo, hi;
  };
  for (const Case c : {Case{0, 6}, Case{-3, 2}, Case{10, 11}}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = Random::Range(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LT(v, c.hi);
      seen.insert(v);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo);
  }
  // An empty or reversed range answers its lower argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  // The width of this range, 4294967295, does not fit in an int, so computing it as one would
  // overflow.
  for (int i = 0; i < 1000; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatRangeIsInclusiveInEitherOrder) {
  Random::Seed(11);
  // Each starts at the far end, so the draws themselves must pull them outwards.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    const float r = Random::Range(-0.1f, 0.3f);
    ASSERT_GE(r, -0.1f);
    ASSERT_LE(r, 0.3f);
    // Float arguments pick the overload that includes both ends and, unlike the int one, accepts
    // them reversed.
    const float s = Random::Range(4.0f, 2.0f);
    ASSERT_GE(s, 2.0f);
    ASSERT_LE(s, 4.0f);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
