// Convex mesh colliders: a hull that is a box centred on its object is simulated as a box
// (Bullet's box algorithms, far cheaper than its general convex ones) and behaves as the
// hull did; any other hull stays a hull.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <string>

#include "PhysicsScene.h"
#include "engine/host/Host.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace physicstest;
using engine::Host;

std::shared_ptr<engine::Mesh> Cube(Vec3 centre) {
  auto mesh = std::make_shared<engine::Mesh>("Cube");
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f}) mesh->positions.push_back(centre + Vec3{x, y, z});
  return mesh;
}

std::shared_ptr<engine::Mesh> Wedge() {
  auto mesh = Cube({0, 0, 0});
  mesh->positions.resize(6);  // two corners cut away
  return mesh;
}

GameObject* HullBody(const std::string& name, Vec3 at, Vec3 scale,
                     std::shared_ptr<engine::Mesh> mesh) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetPosition(at);
  o->transform().SetLocalScale(scale);
  o->AddComponent<engine::MeshCollider>()->SetSharedMesh(std::move(mesh));
  o->AddComponent<engine::Rigidbody>();
  return o;
}

// The shape Bullet simulates for the body of `name`.
int ShapeOf(engine::PhysicsWorld& world, const std::string& name) {
  btDiscreteDynamicsWorld& bullet = world.bullet();
  for (int i = 0; i < bullet.getNumCollisionObjects(); ++i) {
    const btRigidBody* body = btRigidBody::upcast(bullet.getCollisionObjectArray()[i]);
    if (!body) continue;
    const auto* record =
        static_cast<const engine::physics_detail::BodyRecord*>(body->getUserPointer());
    if (!record || record->rb->gameObject()->name() != name) continue;
    const auto* compound = static_cast<const btCompoundShape*>(body->getCollisionShape());
    return compound->getChildShape(0)->getShapeType();
  }
  return -1;
}

TEST(MeshColliders, ABoxShapedHullIsSimulatedAsABoxAndRestsLikeTheHull) {
  Host host(0.02f);
  GameObject *hullBox = nullptr, *box = nullptr;
  const Vec3 size{0.46f, 0.7f, 0.24f};  // a piece of a burst figure
  host.Build([&] {
    Ground();
    hullBox = HullBody("HullBox", {0, 2, 0}, size, Cube({0, 0, 0}));
    HullBody("Offset", {3, 2, 0}, size, Cube({0, 0.5f, 0}));
    HullBody("Wedge", {6, 2, 0}, size, Wedge());
    box = Box("Box", {-3, 2, 0}, size);
  });
  host.StepSeconds(2);
  engine::PhysicsWorld& world = host.engine().Get<engine::PhysicsWorld>();
  EXPECT_EQ(ShapeOf(world, "HullBox"), BOX_SHAPE_PROXYTYPE);
  EXPECT_EQ(ShapeOf(world, "Offset"), CONVEX_HULL_SHAPE_PROXYTYPE);
  EXPECT_EQ(ShapeOf(world, "Wedge"), CONVEX_HULL_SHAPE_PROXYTYPE);
  // At rest on its face, as high as the hull's margin lifts it above a box collider.
  const float rest = hullBox->transform().position().y;
  EXPECT_NEAR(rest, size.y / 2 + world.defaultContactOffset(), 0.01f);
  EXPECT_NEAR(box->transform().position().y, size.y / 2, 0.01f);
  // Rays meet the mesh's own faces, not the margin round them.
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.collider->gameObject(), hullBox);
  EXPECT_NEAR(hit.point.y, rest + size.y / 2, 1e-3f);
}

}  // namespace
