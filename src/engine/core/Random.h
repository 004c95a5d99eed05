#pragma once
// The game's random numbers: one process-wide xoshiro128** generator, for the main thread.
// Until Seed() is called it starts from an entropy seed, so each launch plays differently;
// after Seed(n) the sequence is the same on every run (tests rely on that). Every random
// draw of the game comes from here, or from a side sequence seeded by StreamSeed.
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
  // A seed for a side sequence (an effect's own generator), made from the run's seed and
  // `salt` without drawing from the main sequence: effects stay repeatable for a seed and
  // never change the game's own draws.
  static uint32_t StreamSeed(uint32_t salt);

  // The whole generator at one moment, to start a later run from the same point (a replay).
  struct Snapshot {
    uint32_t s[4];
    uint32_t seed;
  };
  static Snapshot Save();
  // False (nothing changed) for a snapshot no generator can be in (all state words zero).
  static bool Restore(const Snapshot& snapshot);
};

}  // namespace engine
