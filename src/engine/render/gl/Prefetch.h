#pragma once
// The renderer's walks over the scene meet each object's memory cold (the drawing of the
// last frame and the game's own frame have pushed it out of the caches). Asking for the
// memory of the objects a few steps ahead lets those waits overlap instead of adding up.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

inline void Prefetch(const void* p) { __builtin_prefetch(p); }

// The memory of the object `ahead` places after `i` in `list`, when there is one.
template <class T>
void PrefetchAhead(const std::vector<T*>& list, size_t i, size_t ahead) {
  if (i + ahead < list.size()) Prefetch(list[i + ahead]);
}

// A renderer's materials `ahead` places on, in two rounds: the list of them first, the
// materials themselves (which that list names) half as far ahead.
template <class Renderer>
void PrefetchMaterialsAhead(const std::vector<const Renderer*>& renderers, size_t i, size_t ahead) {
  if (i + ahead < renderers.size() && renderers[i + ahead])
    Prefetch(renderers[i + ahead]->materials().data());
  if (i + ahead / 2 < renderers.size() && renderers[i + ahead / 2])
    for (const auto& m : renderers[i + ahead / 2]->materials()) Prefetch(m.get());
}

// Reads one byte of every cache line that `bytes` at `p` reach into and adds them to `sum`.
// A pass of such reads over a list, before the real work on it, keeps many of the list's
// misses in flight at once (the walk of the cache and the page tables for each); in the real
// work, with its long stretches of arithmetic between the reads, they would come one after
// another. Prefetch hints ahead of the real work were tried and did not help: on this kind of
// machine the pages are as cold as the lines.
inline void Touch(const void* p, size_t bytes, unsigned& sum) {
  constexpr uintptr_t kLine = 64;
  const uintptr_t from = reinterpret_cast<uintptr_t>(p) & ~(kLine - 1);
  const uintptr_t to = reinterpret_cast<uintptr_t>(p) + bytes;
  for (uintptr_t at = from; at < to; at += kLine)
    sum += *reinterpret_cast<const volatile unsigned char*>(at);
}

}  // namespace engine
