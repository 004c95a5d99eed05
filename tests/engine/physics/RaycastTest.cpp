/*
 * Casts rays into a small fixed scene and checks what they hit, how far away, in what order, and
 * which shapes they pass over. The fixture puts a box ahead on +z, a ball on +x and a convex hull
 * on -z, leaving +y empty for misses and for the moving body of the last test. Tests that need
 * more call Build again on the same host, which adds to the scene.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/host/Host.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace {

using namespace physicstest;
using engine::Host;
using engine::Physics;
using engine::RaycastHit;

// Only the eight corner points are filled in, with no triangles; the collider has to make its hull
// from the points.
std::shared_ptr<engine::Mesh> UnitCube() {
  auto mesh = std::make_shared<engine::Mesh>("Cube");
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f}) mesh->positions.push_back({x, y, z});
  return mesh;
}

class Raycasts : public testing::Test {
 protected:
  Host host{0.02f};
  void SetUp() override {
    host.Build([&] {
      // Mass 0 makes the builders leave out the rigidbody, so the box and the ball are plain
      // colliders that stay where they are put.
      Box("Crate", {0, 0, 5}, {2, 2, 2}, 0);
      Ball("Ball", {10, 0, 0}, 1, 0);
      GameObject* hull = GameObject::Create("Hull");
      hull->transform().SetPosition({0, 0, -10});
      hull->transform().SetLocalScale({2, 2, 2});
      hull->AddComponent<engine::MeshCollider>()->SetSharedMesh(UnitCube());
    });
  }
};

// Distances are from the origin to the near surface: the crate's centre at 5 less its half size 1
// gives 4, the ball gives 10 - 1 = 9, and the hull, a unit cube scaled by 2, also gives 10 - 1 =
// 9.
struct RayCase {
  const char* target;
  Vec3 direction;
  float distance;
  Vec3 normal;
};

TEST_F(Raycasts, MeetEachShapeAtItsSurface) {
  for (const RayCase& c :
       {RayCase{"Crate", {0, 0, 1}, 4, {0, 0, -1}}, RayCase{"Ball", {1, 0, 0}, 9, {-1, 0, 0}},
        RayCase{"Hull", {0, 0, -1}, 9, {0, 0, 1}}}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, c.direction, &hit)) << c.target;
    EXPECT_EQ(hit.collider->name(), c.target);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.target;
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-3f) << c.target;
    // The rays start at the origin with directions of length one, so direction times distance is
    // the hit point itself.
    EXPECT_NEAR(glm::distance(hit.point, c.direction * c.distance), 0, 1e-3f) << c.target;
  }
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}));
}

TEST_F(Raycasts, StopAtTheirLengthAndSkipTheShapeTheyStartIn) {
  // The crate's face is 4 away, so these two lengths lie just short of it and just beyond it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, nullptr, 3.9f));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, nullptr, 4.1f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 5}, {0, 0, 1}));  // from inside the crate
  RaycastHit hit;
  // Going back from the crate's centre, the ray leaves through the crate's face without reporting
  // it and goes on to the hull.
  ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, -1}, &hit));
  EXPECT_EQ(hit.collider->name(), "Hull");
}

TEST_F(Raycasts, AllHitsComeNearestFirst) {
  // From z = -20 the near faces lie at 9, 24 and 39, the last being the new crate's face at z =
  // 19.
  host.Build([&] { Box("Far crate", {0, 0, 20}, {2, 2, 2}, 0); });
  const auto hits = Physics::RaycastAll({0, 0, -20}, {0, 0, 1});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->name(), "Hull");
  EXPECT_EQ(hits[1].collider->name(), "Crate");
  EXPECT_EQ(hits[2].collider->name(), "Far crate");
  EXPECT_NEAR(hits[2].distance, 39, 1e-3f);
}

TEST_F(Raycasts, IgnoreTriggersAndTheIgnoreRaycastLayerUnlessAsked) {
  GameObject* zone = nullptr;
  host.Build([&] {
    // The trigger lies between the origin and the crate, so the name of the first hit tells
    // whether triggers were counted.
    zone = Box("Zone", {0, 0, 2}, {1, 1, 1}, 0);
    zone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  });
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit));
  EXPECT_EQ(hit.collider->name(), "Crate");
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit, Physics::kInfinity,
                               Physics::kDefaultRaycastLayers,
                               engine::QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider->name(), "Zone");
  engine::Engine::current()->Find("Crate")->layer = Physics::kIgnoreRaycastLayer;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  // The zone is still a trigger and this call does not ask for triggers, so what it meets is the
  // crate. The layer change counts for queries without a step in between.
  EXPECT_TRUE(
      Physics::Raycast({0, 0, 0}, {0, 0, 1}, nullptr, Physics::kInfinity, Physics::kAllLayers));
}

TEST_F(Raycasts, NameTheChildColliderOfABodyAndFollowItAfterASteps) {
  GameObject* car = nullptr;
  host.Build([&] {
    car = GameObject::Create("Car");
    car->transform().SetPosition({0, 10, 0});
    car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    GameObject* col = GameObject::Create("colBody", car);
    col->AddComponent<engine::BoxCollider>();
  });
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, &hit));
  EXPECT_EQ(hit.collider->name(), "colBody");
  // The hit names the child's collider but gives the rigidbody of the parent.
  EXPECT_EQ(hit.rigidbody, car->GetComponent<engine::Rigidbody>());
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  car->GetComponent<engine::Rigidbody>()->SetVelocity({0, -10, 0});
  host.Step(5);  // 0.1 s at -10 m/s
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, &hit));
  // The body has come down 1 m, so its lower face has gone from 9.5 to 8.5. Gravity is off, which
  // keeps the figure exact, and the ray must see the pose after the steps.
  EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
}

}  // namespace
