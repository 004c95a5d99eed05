#pragma once
// The renderer's walks over the scene meet each object's memory cold (the drawing of the
// last frame and the game's own frame have pushed it out of the caches). Reading what a walk
// will need in a tight pass first lets those waits overlap instead of adding up.
#include <cstddef>
#include <cstdint>

namespace engine {

// Reads one byte of every cache line that `bytes` at `p` reach into and adds them to `sum`.
// A pass of such reads over a list, before the real work on it, keeps many of the list's
// misses in flight at once (the walk of the cache and the page tables for each); in the real
// work, with its long stretches of arithmetic between the reads, they would come one after
// another. Prefetch hints ahead of the real work were tried and did not help: on this kind of
// machine the pages are as cold as the lines.
inline void Touch(const void* p, size_t bytes, unsigned& sum) {
  constexpr size_t kLine = 64;
  const auto* bytesAt = static_cast<const volatile unsigned char*>(p);
  if (bytes == 0) return;
  sum += bytesAt[0];  // its first line; then where each later line begins
  for (size_t at = kLine - reinterpret_cast<uintptr_t>(p) % kLine; at < bytes; at += kLine)
    sum += bytesAt[at];
}

}  // namespace engine
