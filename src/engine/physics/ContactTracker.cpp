/*
 * Turns Bullet's contact manifolds into Enter, Stay and Exit calls on components. Collect reduces
 * a step's manifolds to one entry per touching pair and Merge folds these into the known pairs;
 * Dispatch then walks the result and calls the handlers. It must run between two Collects, or a
 * new pair would become Touching without its Enter. Handlers may call Forget in the middle of the
 * walk, so pairs are then marked dead and erased at its end. Collider records must outlive that
 * walk, since copied pairs still read them.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics_detail::BodyRecord;
using physics_detail::ColliderRecord;

namespace {

// The collider a manifold side stands for: a body's part by the child index Bullet stamps
// on each point of a compound, or the collider that owns the object.
ColliderRecord* SideOf(const btCollisionObject* object, int childIndex) {
  // The user index tells which record type the user pointer holds, so it is checked before each
  // cast.
  if (object->getUserIndex() == physics_detail::kColliderObject)
    return static_cast<ColliderRecord*>(object->getUserPointer());
  if (object->getUserIndex() != physics_detail::kBodyObject) return nullptr;
  auto* body = static_cast<BodyRecord*>(object->getUserPointer());
  if (body->parts.empty()) return nullptr;
  const bool valid = childIndex >= 0 && childIndex < static_cast<int>(body->parts.size());
  // An index outside the list falls back to the first part: with 3 parts, -1 or 5 gives parts[0].
  return body->parts[valid ? static_cast<size_t>(childIndex) : 0];
}

Vec3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
  const btRigidBody* body = btRigidBody::upcast(object);
  if (!body) return {0, 0, 0};
  // Bullet wants the point as an arm from the centre of mass, in world axes.
  return ToGlm(body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()));
}

bool Live(const ColliderRecord* c) { return c && !c->removed; }

// Calls `send` on every component of the side's collider object and of its body's object,
// those it had when the event began (components are only marked destroyed at frame end).
template <class F>
void Deliver(const ColliderRecord* side, F&& send) {
  GameObject* own = side->collider->gameObject();
  GameObject* bodyObject =
      side->body && !side->body->removed ? side->body->rb->gameObject() : nullptr;
  // When the collider sits on the body's own object the second target is null, so its components
  // are not called twice.
  for (GameObject* target : {own, bodyObject == own ? nullptr : bodyObject}) {
    if (!target || target->destroyed() || !target->activeInHierarchy()) continue;
    const auto& components = target->components();
    const size_t count = components.size();
    // Goes by index up to the first count: a handler may add components, which can move the array,
    // and the new ones wait for the next event.
    for (size_t i = 0; i < count; ++i) {
      // An earlier handler may have switched the object off.
      if (!target->activeInHierarchy()) break;
      Component* c = components[i].get();
      if (!c->destroyed()) send(*c);
    }
  }
}

// The caller passes normal and velocity as `self` sees them; nothing is flipped here.
Collision Describe(const ColliderRecord* self, const ColliderRecord* other, Vec3 point, Vec3 normal,
                   float separation, Vec3 relativeVelocity) {
  Collision c;
  c.collider = other->collider;
  c.rigidbody = other->body && !other->body->removed ? other->body->rb : nullptr;
  c.gameObject = other->collider->gameObject();
  c.thisCollider = self->collider;
  c.relativeVelocity = relativeVelocity;
  c.contacts.push_back({point, normal, separation});
  return c;
}

}  // namespace

bool ContactTracker::Asleep(const ColliderRecord* c) {
  // Counts as asleep, so a sleeping body resting in a static trigger keeps its pair.
  if (!c->body) return true;  // static
  const btRigidBody* body = c->body->body.get();
  return !body || !body->isActive();
}

void ContactTracker::Collect(btDispatcher& dispatcher, float touchDistance) {
  touching_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const btManifoldPoint* deepest = nullptr;
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      // Of distances 0.01, -0.02 and -0.005 the point at -0.02 stands for the whole manifold.
      if (p.getDistance() <= touchDistance &&
          (!deepest || p.getDistance() < deepest->getDistance()))
        deepest = &p;
    }
    if (!deepest) continue;
    ColliderRecord* a = SideOf(m->getBody0(), deepest->m_index0);
    ColliderRecord* b = SideOf(m->getBody1(), deepest->m_index1);
    if (!Live(a) || !Live(b) || a == b) continue;
    const bool trigger = a->builtAsTrigger || b->builtAsTrigger;
    if (trigger && !a->body && !b->body) continue;  // two static colliders never report
    Pair p;
    p.trigger = trigger;
    p.point = ToGlm(deepest->getPositionWorldOnB());
    p.normal = ToGlm(deepest->m_normalWorldOnB);
    p.separation = deepest->getDistance();
    p.relativeVelocity = VelocityAt(m->getBody0(), deepest->getPositionWorldOnB()) -
                         VelocityAt(m->getBody1(), deepest->getPositionWorldOnB());
    // The lower id becomes `a`, whichever order Bullet used; normal and velocity are relative to
    // the sides and flip along.
    if (a->id > b->id) {
      std::swap(a, b);
      p.normal = -p.normal;
      p.relativeVelocity = -p.relativeVelocity;
    }
    p.a = a;
    p.b = b;
    // Ids 3 and 7 give 3 * 2^32 + 7, so sorting by key sorts by the older collider, then the
    // younger.
    p.key = (static_cast<uint64_t>(a->id) << 32) | b->id;
    touching_.push_back(p);
  }
  // A pair can come from several manifolds. The deeper one sorts first and unique keeps the first:
  // of -0.01 and -0.03, -0.03 stays.
  std::sort(touching_.begin(), touching_.end(), [](const Pair& x, const Pair& y) {
    return x.key != y.key ? x.key < y.key : x.separation < y.separation;
  });
  touching_.erase(std::unique(touching_.begin(), touching_.end(),
                              [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                  touching_.end());
  Merge();
}

// Sorted merge of the known pairs with this step's: known and touching go on, new ones
// start, known ones no longer touching end (unless both sides sleep, which keeps them).
void ContactTracker::Merge() {
  // Known keys {1, 4} and touching {4, 6} give 1 Gone, 4 Touching and 6 New. Both inputs must be
  // sorted, and the output is too.
  std::vector<Pair>& merged = merged_;
  merged.clear();
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < touching_.size()) {
    if (i < pairs_.size() && pairs_[i].dead) {
      ++i;
    } else if (j == touching_.size() || (i < pairs_.size() && pairs_[i].key < touching_[j].key)) {
      Pair p = pairs_[i++];
      // Sleeping pairs keep their state, so triggers go on getting Stay.
      if (!(Asleep(p.a) && Asleep(p.b))) p.state = State::Gone;
      merged.push_back(p);
    } else if (i == pairs_.size() || touching_[j].key < pairs_[i].key) {
      merged.push_back(touching_[j++]);
    } else {
      // Takes this step's contact data, but not its New state, which would send Enter again.
      Pair p = touching_[j++];
      p.state = State::Touching;
      merged.push_back(p);
      ++i;
    }
  }
  std::swap(pairs_, merged_);
}

void ContactTracker::Dispatch() {
  dispatching_ = true;
  for (size_t i = 0; i < pairs_.size(); ++i) {
    if (pairs_[i].dead) continue;
    const Pair p = pairs_[i];  // handlers may end pairs: work on a copy, mark the original
    switch (p.state) {
      case State::New:
        // Set before the handlers run: if one removes a collider, Forget sends Exit just for pairs
        // no longer New.
        pairs_[i].state = State::Touching;
        SendEnter(p);
        // Asks the original, as the copy does not see a Forget made during Enter.
        if (p.trigger && !pairs_[i].dead) SendStay(p);
        break;
      case State::Touching:
        if (p.trigger) SendStay(p);
        break;
      case State::Gone:
        // Marked first, so a Forget from an Exit handler skips this pair and Exit is not sent
        // twice.
        pairs_[i].dead = true;
        if (p.trigger) SendExit(p);
        break;
    }
  }
  dispatching_ = false;
  std::erase_if(pairs_, [](const Pair& p) { return p.dead; });
}

void ContactTracker::Forget(ColliderRecord* c) {
  for (size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (p.dead || (p.a != c && p.b != c)) continue;
    p.dead = true;
    // A New pair has had no Enter and so gets no Exit. The copy stays readable if a handler
    // changes pairs_.
    if (p.trigger && p.state != State::New) SendExit(Pair(p));
  }
  // During Dispatch erasing would shift the entries under its index.
  if (!dispatching_) std::erase_if(pairs_, [](const Pair& p) { return p.dead; });
}

void ContactTracker::SendEnter(const Pair& p) {
  if (p.trigger) {
    Deliver(p.a, [&](Component& c) { c.OnTriggerEnter(p.b->collider); });
    // The first side's handlers may have removed either collider.
    if (Live(p.a) && Live(p.b))
      Deliver(p.b, [&](Component& c) { c.OnTriggerEnter(p.a->collider); });
    return;
  }
  // Both descriptions are built before a handler can change anything they read.
  const Collision forA = Describe(p.a, p.b, p.point, p.normal, p.separation, p.relativeVelocity);
  const Collision forB = Describe(p.b, p.a, p.point, -p.normal, p.separation, -p.relativeVelocity);
  Deliver(p.a, [&](Component& c) { c.OnCollisionEnter(forA); });
  Deliver(p.b, [&](Component& c) { c.OnCollisionEnter(forB); });
}

void ContactTracker::SendStay(const Pair& p) {
  Deliver(p.a, [&](Component& c) { c.OnTriggerStay(p.b->collider); });
  if (Live(p.a) && Live(p.b)) Deliver(p.b, [&](Component& c) { c.OnTriggerStay(p.a->collider); });
}

// No Live check here: Exit also reports a collider that is leaving, and the other side must still
// hear of it.
void ContactTracker::SendExit(const Pair& p) {
  Deliver(p.a, [&](Component& c) { c.OnTriggerExit(p.b->collider); });
  Deliver(p.b, [&](Component& c) { c.OnTriggerExit(p.a->collider); });
}

}  // namespace engine
