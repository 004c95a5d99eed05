#pragma once
// Which pairs of colliders touch, step after step, and the events that follow from it:
// trigger Enter (the first step a pair overlaps), Stay (every step it overlaps, the first
// included) and Exit (the first step it does not, or when one side leaves the world), and
// contact Enter for solid pairs. Each event goes to the components of each side's collider
// object and of that side's rigid body object. Pairs are kept in the order of the
// colliders' creation, so the events come in the same order on every run.
#include <cstdint>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicsRecords.h"

class btDispatcher;

namespace engine {

class ContactTracker {
 public:
  // Reads Bullet's contact manifolds after a step.
  void Collect(btDispatcher& dispatcher, float touchDistance);
  void Dispatch();
  // The collider leaves the world: its trigger pairs end now, with Exit.
  void Forget(physics_detail::ColliderRecord* c);
  bool dispatching() const { return dispatching_; }

 private:
  enum class State { New, Touching, Gone };
  struct Pair {
    uint64_t key = 0;
    physics_detail::ColliderRecord* a = nullptr;  // the older collider
    physics_detail::ColliderRecord* b = nullptr;
    bool trigger = false;
    State state = State::New;
    bool dead = false;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};  // from b towards a
    float separation = 0;
    Vec3 relativeVelocity{0, 0, 0};  // a's minus b's
  };
  void Merge();
  void SendEnter(const Pair& p);
  void SendStay(const Pair& p);
  void SendExit(const Pair& p);
  static bool Asleep(const physics_detail::ColliderRecord* c);

  std::vector<Pair> pairs_;     // sorted by key
  std::vector<Pair> touching_;  // this step's, before merging
  std::vector<Pair> merged_;    // scratch of the merge, kept to save allocating each step
  bool dispatching_ = false;
};

}  // namespace engine
