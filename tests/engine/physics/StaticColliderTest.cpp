/*
 * Checks that physics keeps up with colliders that have no rigidbody of their own. The first test
 * moves a wall or its parent, steps the host, then casts a ray down the z axis, so the hit
 * distance shows where physics now has the box. The second puts a bodiless crate under a moving
 * cart and expects it to join the cart's body. Each change is followed by a step before anything
 * is read back.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"

namespace {

using namespace physicstest;
using engine::Host;
using engine::Physics;

TEST(StaticColliders, AreFollowedWhenTheirObjectOrItsParentMoves) {
  Host host(0.02f);
  GameObject *layout = nullptr, *wall = nullptr;
  host.Build([&] {
    layout = GameObject::Create("Layout");
    wall = Box("Wall", {0, 0, 10}, {2, 2, 2}, 0);
    wall->SetParent(layout);
  });
  host.Step();
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit));
  EXPECT_NEAR(hit.distance, 9, 1e-3f);
  wall->transform().SetLocalPosition({0, 0, 20});
  host.Step();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit));
  EXPECT_NEAR(hit.distance, 19, 1e-3f);
  layout->transform().SetPosition({0, 0, -5});
  host.Step();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit));
  // The wall's centre is now at -5 + 20 = 15 and its half depth is 1, so the near face is at 14.
  EXPECT_NEAR(hit.distance, 14, 1e-3f);
  layout->transform().SetLocalScale({1, 1, 2});  // scaled: the box doubles in depth
  host.Step();
  ASSERT_TRUE(Physics::Raycast({0, 0, -20}, {0, 0, 1}, &hit));
  // The scale stretches the local offset as well: 20 becomes 40, the centre lies at 35, and the
  // near face at 33 is 53 from the ray's start at -20.
  EXPECT_NEAR(hit.distance, 20 + (-5 + 40 - 2), 1e-3f);
}

TEST(StaticColliders, JoinABodyWhenPutUnderIt) {
  Host host(0.02f);
  GameObject *cart = nullptr, *crate = nullptr;
  host.Build([&] {
    Ground();
    cart = Box("Cart", {0, 0.5f, 0}, {1, 1, 1});
    crate = Box("Crate", {3, 0.5f, 0}, {1, 1, 1}, 0);
  });
  host.StepSeconds(0.5f);
  EXPECT_EQ(crate->GetComponent<engine::BoxCollider>()->attachedRigidbody(), nullptr);
  // The cart's top is at height 1, so a centre at 1.5 sets the crate right on it.
  crate->transform().SetPosition({0, 1.5f, 0});
  crate->SetParent(cart);
  host.StepSeconds(0.2f);
  EXPECT_EQ(crate->GetComponent<engine::BoxCollider>()->attachedRigidbody(),
            cart->GetComponent<engine::Rigidbody>());
  cart->GetComponent<engine::Rigidbody>()->SetVelocity({4, 0, 0});
  host.StepSeconds(0.5f);
  EXPECT_GT(crate->transform().position().x, 0.5f);  // carried along as part of the cart
}

}  // namespace
