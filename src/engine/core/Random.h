#pragma once
// The game's random numbers: one process-wide xoshiro128** generator, for the main thread.
// Until Seed() is called it starts from an entropy seed, so each launch plays differently;
// after Seed(n) the sequence is the same on every run (tests rely on that).
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint32_t seed);
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform in [min, max], both ends included (either order).
  static float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  static float value();
  // Next raw 32 bits.
  static uint32_t NextUInt();
};

}  // namespace engine
