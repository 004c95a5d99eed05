/*
 * Keeps one generator state for the process and turns its 32-bit draws into integers and floats.
 * Whatever draws from, saves or derives from that state seeds it first if nothing has yet, so
 * callers need no set-up. A snapshot carries the seed beside the four words because StreamSeed
 * works from the seed, not from the words.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

struct State {
  uint32_t s[4];
  uint32_t seed = 0;
  bool seeded = false;
};
State state;

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// splitmix32 spreads one 32-bit seed over the four state words (never all zero).
uint32_t SplitMix(uint32_t& x) {
  uint32_t z = (x += 0x9e3779b9u);
  z = (z ^ (z >> 16)) * 0x85ebca6bu;
  z = (z ^ (z >> 13)) * 0xc2b2ae35u;
  return z ^ (z >> 16);
}

void EnsureSeeded() {
  if (!state.seeded) Random::Seed(std::random_device{}());
}

}  // namespace

void Random::Seed(uint32_t seed) {
  state.seed = seed;
  // SplitMix moves its argument on at each call, so state.seed has to be stored before this loop
  // changes the parameter.
  for (uint32_t& word : state.s) word = SplitMix(seed);
  state.seeded = true;
}

uint32_t Random::NextUInt() {
  EnsureSeeded();
  uint32_t* s = state.s;
  const uint32_t result = Rotl(s[1] * 5, 7) * 9;
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

Random::Snapshot Random::Save() {
  EnsureSeeded();
  return {{state.s[0], state.s[1], state.s[2], state.s[3]}, state.seed};
}

bool Random::Restore(const Snapshot& snapshot) {
  // From four zero words the shifts and xors give zeros again, so the sequence would be stuck.
  if (!(snapshot.s[0] | snapshot.s[1] | snapshot.s[2] | snapshot.s[3])) return false;
  for (int i = 0; i < 4; ++i) state.s[i] = snapshot.s[i];
  state.seed = snapshot.seed;
  state.seeded = true;
  return true;
}

uint32_t Random::StreamSeed(uint32_t salt) {
  EnsureSeeded();
  uint32_t x = state.seed ^ (salt * 0x9e3779b9u);
  return SplitMix(x);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Subtracted in 64 bits, since the distance can exceed the int range.
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-and-reject: no modulo bias, rarely loops.
  uint64_t m = uint64_t{NextUInt()} * span;
  if (static_cast<uint32_t>(m) < span) {
    // This is 2^32 mod span: for a span of 6 it is 4, so a low half of 0 to 3 is drawn again.
    const uint32_t threshold = -span % span;
    while (static_cast<uint32_t>(m) < threshold) m = uint64_t{NextUInt()} * span;
  }
  return static_cast<int>(minInclusive + static_cast<int64_t>(m >> 32));
}

float Random::value() {
  // 24 bits give every step of a float's mantissa and reach 1 exactly.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  const double v = min + (static_cast<double>(max) - min) * value();
  return static_cast<float>(std::clamp(v, double{std::min(min, max)}, double{std::max(min, max)}));
}

}  // namespace engine
