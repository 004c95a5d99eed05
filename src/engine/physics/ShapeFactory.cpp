/*
 * Turns a collider's settings and its world scale into a Bullet shape and a volume, both kept in
 * the collider's record. The scale is worked into the dimensions, so the shape itself carries
 * none. Meshes become convex hulls, and their face planes are stored as well for the ray casts.
 * Every kind must leave rec.shape set, because Build finishes by linking the shape back to its
 * record and clearing the dirty flag.
 */
#include "engine/physics/ShapeFactory.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics_detail {

namespace {

// Smallest half extent or radius, so flat or zero-scaled colliders still get a valid shape.
constexpr float kMinExtent = 1e-4f;
constexpr float kPi = 3.14159265358979f;

void BuildBox(ColliderRecord& rec, const BoxCollider& box, Vec3 scale, float margin) {
  // The absolute value takes care of mirrored scales. Size (2,1,0) with scale (1,-2,1) gives half
  // extents (1,1,0.0001).
  const Vec3 half = glm::max(glm::abs(box.size() * scale) * 0.5f, Vec3(kMinExtent));
  auto shape = std::make_unique<btBoxShape>(ToBt(half));
  // A box's margin lies inside its half extents, so it is held to half the thinnest one: a half
  // extent of 0.01 allows at most 0.005.
  shape->setMargin(std::min(margin, std::min({half.x, half.y, half.z}) * 0.5f));
  rec.volume = 8 * half.x * half.y * half.z;
  rec.shape = std::move(shape);
}

void BuildSphere(ColliderRecord& rec, const SphereCollider& sphere, Vec3 scale) {
  const Vec3 s = glm::abs(scale);
  // A sphere cannot stretch, so the largest axis counts: radius 0.5 with scale (1,3,2) becomes
  // 1.5.
  const float r = std::max(std::abs(sphere.radius()) * std::max({s.x, s.y, s.z}), kMinExtent);
  rec.volume = 4.0f / 3.0f * kPi * r * r * r;
  rec.shape = std::make_unique<btSphereShape>(r);
}

// Outward face planes of a hull, from its faces' first three corners.
void HullPlanes(ColliderRecord& rec, const btConvexHullComputer& hull) {
  // The mean of the corners lies inside a convex hull, which later tells the outer side of each
  // face.
  btVector3 centroid(0, 0, 0);
  for (int i = 0; i < hull.vertices.size(); ++i) centroid += hull.vertices[i];
  centroid /= btScalar(hull.vertices.size());
  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* e = &hull.edges[hull.faces[f]];
    const btVector3 a = hull.vertices[e->getSourceVertex()];
    e = e->getNextEdgeOfFace();
    const btVector3 b = hull.vertices[e->getSourceVertex()];
    const btVector3 c = hull.vertices[e->getTargetVertex()];
    btVector3 n = (b - a).cross(c - a);
    // Corners nearly in line give no direction to normalize.
    if (n.length2() < 1e-12f) continue;
    n.normalize();
    if (n.dot(centroid - a) > 0) n = -n;
    // Stored so that dot(n, p) + w is positive outside, as HitHull expects. For n = (1,0,0)
    // through x = 2, w is -2, and a point at x = 3 gives 1.
    rec.hullPlanes.push_back(Vec4(ToGlm(n), -n.dot(a)));
  }
}

// A hull of eight corners of its own bounding box, centred on the object: a box. Bullet meets
// boxes with its box algorithms, far cheaper than its general convex ones (a breakable
// object's pieces are such hulls, and a burst makes dozens touch at once).
bool CentredBox(const btConvexHullComputer& hull, const btVector3& lo, const btVector3& hi) {
  if (hull.vertices.size() != 8) return false;
  const btVector3 size = hi - lo;
  const float tolerance = 1e-5f * std::max({size.x(), size.y(), size.z(), 1e-3f});
  // A btBoxShape has no offset of its own, so only a hull centred on the origin can be replaced by
  // one.
  if ((lo + hi).length() > tolerance) return false;
  for (int i = 0; i < hull.vertices.size(); ++i)
    for (int axis = 0; axis < 3; ++axis) {
      const float v = hull.vertices[i][axis];
      // Each coordinate must lie on one of the two bounds. The tolerance grows with the size: 2e-5
      // for a box 2 across.
      if (std::abs(v - lo[axis]) > tolerance && std::abs(v - hi[axis]) > tolerance) return false;
    }
  return true;
}

void BuildHull(ColliderRecord& rec, const MeshCollider& mc, Vec3 scale, float margin) {
  std::vector<float> coords;
  if (const Mesh* mesh = mc.sharedMesh().get())
    for (Vec3 p : mesh->positions) {
      const Vec3 q = p * scale;
      coords.insert(coords.end(), {q.x, q.y, q.z});
    }
  btConvexHullComputer hull;
  // Twelve floats are four points, the fewest that can enclose a volume. With fewer the hull stays
  // empty and the speck below is used.
  if (coords.size() >= 12)
    hull.compute(coords.data(), sizeof(float) * 3, static_cast<int>(coords.size() / 3), 0, 0);
  if (hull.vertices.size() < 4) {  // nothing solid to hull: a speck keeps the body valid
    rec.volume = 1e-9f;
    rec.shape = std::make_unique<btBoxShape>(btVector3(kMinExtent, kMinExtent, kMinExtent));
    return;
  }
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (int i = 0; i < hull.vertices.size(); ++i) {
    lo.setMin(hull.vertices[i]);
    hi.setMax(hull.vertices[i]);
  }
  const btVector3 size = hi - lo;
  // This is the bounding box's volume, not the hull's: a pyramid 2 by 2 by 3 high counts as 12
  // rather than 4. The floor keeps flat meshes above zero.
  rec.volume = std::max(size.x() * size.y() * size.z(), 1e-9f);
  // Taken from the bare corners before the shape is chosen, so box and hull alike carry planes
  // without the margin.
  HullPlanes(rec, hull);
  if (CentredBox(hull, lo, hi)) {
    // A hull's margin lies outside its corners, a box's inside its half extents.
    auto box = std::make_unique<btBoxShape>(size * 0.5f + btVector3(margin, margin, margin));
    box->setMargin(margin);
    rec.shape = std::move(box);
    return;
  }
  auto shape = std::make_unique<btConvexHullShape>();
  // The false puts off the bounds update for each point; recalcLocalAabb then does it once for
  // all.
  for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i], false);
  shape->recalcLocalAabb();
  shape->setMargin(margin);
  rec.shape = std::move(shape);
}

}  // namespace

void ShapeFactory::Build(ColliderRecord& rec, Vec3 worldScale, float margin) {
  // HullPlanes only appends, and ray casts prefer planes to the shape, so those of an earlier
  // build must go first.
  rec.hullPlanes.clear();
  const Collider& c = *rec.collider;
  switch (c.kind()) {
    case Collider::Kind::Box:
      BuildBox(rec, static_cast<const BoxCollider&>(c), worldScale, margin);
      break;
    case Collider::Kind::Sphere:
      BuildSphere(rec, static_cast<const SphereCollider&>(c), worldScale);
      break;
    case Collider::Kind::Mesh:
      BuildHull(rec, static_cast<const MeshCollider&>(c), worldScale, margin);
      break;
  }
  // The shape keeps a raw pointer, so the record must stay at its address while the shape is in
  // use.
  rec.shape->setUserPointer(&rec);
  rec.scale = worldScale;
  rec.shapeDirty = false;
}

// The centre is returned unscaled. Meshes have none, as their points are already placed in the
// object's space.
Vec3 ShapeFactory::LocalCenter(const Collider& c) {
  switch (c.kind()) {
    case Collider::Kind::Box:
      return static_cast<const BoxCollider&>(c).center();
    case Collider::Kind::Sphere:
      return static_cast<const SphereCollider&>(c).center();
    case Collider::Kind::Mesh:
      break;
  }
  return {0, 0, 0};
}

}  // namespace engine::physics_detail
