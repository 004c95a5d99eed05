#pragma once
// A cheap test of whether an object was moved or re-parented: the local placement of the
// object and of each ancestor up to `stop` (exclusive; null: up to the root), compared
// exactly. Nothing rewrites a transform without meaning to, so an unchanged chain of
// locals means an unchanged placement, and the physics world need not recompute it.
// The first link is kept inline: most colliders sit one or two levels deep, and the world
// tests every one of them each step.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Transform.h"

namespace engine::physics_detail {

class TransformStamp {
 public:
  enum class Change { None, Moved, Reparented };

  void Record(const Transform& t, const Transform* stop);
  Change Compare(const Transform& t, const Transform* stop) const {
    if (&t == stop) return count_ == 0 ? Change::None : Change::Reparented;  // nothing between
    if (count_ == 0 || first_.transform != &t) return Change::Reparented;
    const Transform* up = t.parent();
    if (count_ == 1 && up == stop) return first_.Same(t) ? Change::None : Change::Moved;
    return CompareChain(t, stop);
  }

 private:
  struct Link {
    const Transform* transform = nullptr;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    // Bit for bit, without a branch per number: this runs for every static collider each step.
    bool Same(const Transform& t) const {
      return (Bits(position, t.localPosition()) | Bits(rotation, t.localRotation()) |
              Bits(scale, t.localScale())) == 0;
    }
    template <class T>
    static uint32_t Bits(const T& a, const T& b) {
      static_assert(sizeof(T) % 4 == 0);
      uint32_t x[sizeof(T) / 4], y[sizeof(T) / 4];
      std::memcpy(x, &a, sizeof(T));
      std::memcpy(y, &b, sizeof(T));
      uint32_t d = 0;
      for (size_t i = 0; i < sizeof(T) / 4; ++i) d |= x[i] ^ y[i];
      return d;
    }
  };
  Change CompareChain(const Transform& t, const Transform* stop) const;

  Link first_;
  std::vector<Link> rest_;  // the ancestors
  int count_ = 0;
};

}  // namespace engine::physics_detail
