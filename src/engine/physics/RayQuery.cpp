/*
 * A ray is answered in two stages: the broadphase gathers the objects whose boxes it crosses, then
 * each candidate shape is solved exactly in its own space. A candidate is either a single collider
 * or a body whose compound holds several parts, and a part is placed by the body's transform times
 * its child transform. The shape tests give a distance and a local normal, which Test filters and
 * turns into a world-space hit. Distances need no conversion, because the direction is normalized
 * once and the transforms only rotate and shift.
 */
#include "engine/physics/RayQuery.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics_detail::BodyRecord;
using physics_detail::ColliderRecord;

namespace {

// Caps the segment given to the broadphase, so an infinite maxDistance still has a finite end
// point. The box and hull tests start from ten times this, beyond any reach.
constexpr float kFarAway = 1e5f;

struct LocalHit {
  float t;
  Vec3 normal;  // in the shape's space
};

// The objects whose boxes the ray crosses. The list is kept between queries (the wheels ask
// several times a frame), so a query allocates nothing once it has grown.
struct Candidates : btBroadphaseRayCallback {
  std::vector<const btCollisionObject*>& objects;
  explicit Candidates(std::vector<const btCollisionObject*>& kept) : objects(kept) {
    objects.clear();
  }
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// Solves |o + t*d| = r for a unit d and takes the nearer root. With r = 1, o = (0,0,-5) and d =
// (0,0,1): c = 24, b = -5, disc = 1, so t = 4 and the normal is (0,0,-1).
bool HitSphere(float r, Vec3 o, Vec3 d, LocalHit& hit) {
  const float c = glm::dot(o, o) - r * r;
  if (c <= 0) return false;  // starts inside
  const float b = glm::dot(o, d);
  const float disc = b * b - c;
  // From outside, b > 0 means the ray heads away and both roots lie behind it; a negative disc
  // means its line misses the sphere.
  if (b > 0 || disc < 0) return false;
  hit.t = -b - std::sqrt(disc);
  hit.normal = glm::normalize(o + d * hit.t);
  return true;
}

// Clips the ray against three pairs of faces: it is in the box from the latest entry to the
// earliest exit. With half = (1,1,1), o = (-5,0.5,0) and d = (1,0,0), x gives 4 and 6, y and z are
// parallel and within, so t = 4 with normal (-1,0,0).
bool HitBox(Vec3 half, Vec3 o, Vec3 d, LocalHit& hit) {
  float enter = -kFarAway * 10, exit = kFarAway * 10;
  int axis = -1;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    inside = inside && std::abs(o[i]) <= half[i];
    // Parallel to this pair of faces: dividing would be meaningless, and the ray is either between
    // them all along or misses the box.
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(o[i]) > half[i]) return false;
      continue;
    }
    float t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    exit = std::min(exit, t1);
  }
  if (inside || axis < 0 || enter > exit || enter < 0) return false;
  hit.t = enter;
  hit.normal = Vec3(0);
  hit.normal[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  return true;
}

// Planes face outward, so dot(n, p) + w > 0 is outside. The ray must cross every plane it starts
// in front of, and the last one crossed is the face it hits; the planes it starts behind limit
// where it leaves. An empty list is a miss.
bool HitHull(const std::vector<Vec4>& planes, Vec3 o, Vec3 d, LocalHit& hit) {
  float enter = 0, exit = kFarAway * 10;
  Vec3 normal(0);
  bool outside = false;
  for (const Vec4& pl : planes) {
    const Vec3 n(pl);
    const float dist = glm::dot(n, o) + pl.w, denom = glm::dot(n, d);
    if (dist > 0) {
      outside = true;
      // In front of this face and not approaching it, so the ray can never get inside a convex
      // hull.
      if (denom >= 0) return false;
      const float t = -dist / denom;
      if (t > enter) {
        enter = t;
        normal = n;
      }
    } else if (denom > 0) {
      exit = std::min(exit, -dist / denom);
    }
  }
  if (!outside || enter > exit) return false;
  hit.t = enter;
  hit.normal = normal;
  return true;
}

bool HitShape(const ColliderRecord& c, const btTransform& world, Vec3 origin, Vec3 dir,
              LocalHit& hit) {
  const btTransform inv = world.inverse();
  const Vec3 o = ToGlm(inv * ToBt(origin));
  const Vec3 d = ToGlm(inv.getBasis() * ToBt(dir));
  const btCollisionShape* s = c.shape.get();
  // Planes go before the shape type because a box-like mesh is stored as a btBoxShape enlarged by
  // its margin, while its planes lie on the bare faces.
  if (!c.hullPlanes.empty()) return HitHull(c.hullPlanes, o, d, hit);  // a mesh's own faces
  switch (s->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      return HitSphere(static_cast<const btSphereShape*>(s)->getRadius(), o, d, hit);
    case BOX_SHAPE_PROXYTYPE:
      return HitBox(ToGlm(static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin()), o, d,
                    hit);
    default:
      return HitHull(c.hullPlanes, o, d, hit);
  }
}

bool Wanted(const ColliderRecord& c, const RayQuery::Options& opt) {
  if (c.removed || !c.shape) return false;
  if (c.builtAsTrigger && !opt.hitTriggers) return false;
  const int layer = c.collider->gameObject()->layer;
  // The range check keeps the shift valid. Layer 8, for instance, needs bit 256 in the mask.
  return layer >= 0 && layer < 32 && (opt.layerMask & (1 << layer)) != 0;
}

void Test(const ColliderRecord& c, const btTransform& world, Vec3 origin, Vec3 dir,
          const RayQuery::Options& opt, std::vector<RaycastHit>& out) {
  LocalHit local;
  // Wanted must come first: it turns away records without a shape, which HitShape would
  // dereference.
  if (!Wanted(c, opt) || !HitShape(c, world, origin, dir, local) || local.t > opt.maxDistance)
    return;
  RaycastHit h;
  h.distance = local.t;
  h.point = origin + dir * local.t;
  h.normal = glm::normalize(ToGlm(world.getBasis() * ToBt(local.normal)));
  h.collider = c.collider;
  h.rigidbody = c.body && !c.body->removed ? c.body->rb : nullptr;
  out.push_back(h);
}

}  // namespace

std::vector<RaycastHit> RayQuery::All(btCollisionWorld& world, Vec3 origin, Vec3 direction,
                                      const Options& options) {
  std::vector<RaycastHit> hits;
  if (glm::dot(direction, direction) < 1e-12f) return hits;
  hits.reserve(8);
  const Vec3 dir = glm::normalize(direction);
  const float reach = std::min(options.maxDistance, kFarAway);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);

  thread_local std::vector<const btCollisionObject*> kept;
  Candidates found(kept);
  const btVector3 rayDir = ToBt(dir);
  for (int i = 0; i < 3; ++i) {
    // The caller of a btBroadphaseRayCallback fills in the inverse direction, signs and length
    // itself, before rayTest. A zero component gets a huge inverse instead of a division by zero.
    found.m_rayDirectionInverse[i] = rayDir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / rayDir[i];
    found.m_signs[i] = found.m_rayDirectionInverse[i] < 0;
  }
  found.m_lambda_max = reach;
  world.getBroadphase()->rayTest(from, to, found);

  for (const btCollisionObject* object : found.objects) {
    if (object->getUserIndex() == physics_detail::kColliderObject) {
      Test(*static_cast<const ColliderRecord*>(object->getUserPointer()),
           object->getWorldTransform(), origin, dir, options, hits);
    } else if (object->getUserIndex() == physics_detail::kBodyObject) {
      const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
      // The index check skips parts that have no child in the compound at present, since
      // getChildTransform needs a valid index.
      for (const ColliderRecord* part : body->parts)
        if (part->childIndex >= 0 && part->childIndex < body->compound->getNumChildShapes())
          Test(*part,
               object->getWorldTransform() * body->compound->getChildTransform(part->childIndex),
               origin, dir, options, hits);
    }
  }
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace engine
