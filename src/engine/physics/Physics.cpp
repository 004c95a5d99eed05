/*
 * Passes each static call on to the PhysicsWorld of the current engine, looked up anew every time,
 * so no state is kept here. Without a current engine, getters return fixed defaults, setters do
 * nothing and queries find nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// An explicit choice overrides the world's flag: with the flag on, a query that passes neither
// UseGlobal nor Collide still skips triggers.
bool HitTriggers(const PhysicsWorld& w, QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::UseGlobal ? w.queriesHitTriggers
                                                 : q == QueryTriggerInteraction::Collide;
}
}  // namespace

Vec3 Physics::gravity() {
  PhysicsWorld* w = PhysicsWorld::current();
  return w ? w->gravity() : Vec3{0, -9.81f, 0};
}

void Physics::SetGravity(Vec3 g) {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->SetGravity(g);
}

float Physics::defaultContactOffset() {
  PhysicsWorld* w = PhysicsWorld::current();
  return w ? w->defaultContactOffset() : 0.01f;
}

// The world clamps a negative offset to 0. Shapes already built are not rebuilt for the new value.
void Physics::SetDefaultContactOffset(float offset) {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->SetDefaultContactOffset(offset);
}

bool Physics::queriesHitTriggers() {
  PhysicsWorld* w = PhysicsWorld::current();
  return w && w->queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool on) {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->queriesHitTriggers = on;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* w = PhysicsWorld::current();
  // The null test must come first, since HitTriggers dereferences w. On a miss *hit keeps its old
  // contents.
  return w && w->Raycast(origin, direction, maxDistance, layerMask, HitTriggers(*w, triggers), hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* w = PhysicsWorld::current();
  if (!w) return {};
  return w->RaycastAll(origin, direction, maxDistance, layerMask, HitTriggers(*w, triggers));
}

}  // namespace engine
