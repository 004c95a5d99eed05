#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/Host.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, ChildFollowsParentPlacement) {
  Host host;
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  GameObject* child = GameObject::Create("c", parent);
  child->transform().SetLocalPosition({0, 0, 1});
  ExpectNear(child->transform().position(), {11, 0, 0});  // +z turned 90° about y is +x
  ExpectNear(child->transform().forward(), {1, 0, 0});
}

TEST(Transform, ReparentingKeepsOrResetsWorldPlacement) {
  Host host;
  GameObject* a = GameObject::Create("a");
  a->transform().SetPosition({5, 0, 0});
  GameObject* b = GameObject::Create("b");
  b->transform().SetPosition({1, 2, 3});
  b->SetParent(a, true);
  ExpectNear(b->transform().position(), {1, 2, 3});
  ExpectNear(b->transform().localPosition(), {-4, 2, 3});

  GameObject* c = GameObject::Create("c");
  c->transform().SetPosition({1, 2, 3});
  c->SetParent(a, false);
  ExpectNear(c->transform().localPosition(), {1, 2, 3});
  ExpectNear(c->transform().position(), {6, 2, 3});
}

TEST(Transform, EulerAnglesComposeZThenXThenY) {
  const Quat q = Euler(30, 45, 60);
  const Quat expected = AngleAxis(45, kUp) * AngleAxis(30, kRight) * AngleAxis(60, kForward);
  EXPECT_NEAR(glm::dot(q, expected), 1.0f, 1e-5f);
  ExpectNear(EulerAngles(q), {30, 45, 60});
}

TEST(Transform, FindWalksAPathOfNames) {
  Host host;
  GameObject* car = GameObject::Create("Car");
  GameObject* body = GameObject::Create("Body", car);
  GameObject* col = GameObject::Create("colBody", body);
  EXPECT_EQ(car->transform().Find("Body/colBody"), &col->transform());
  EXPECT_EQ(car->transform().Find("colBody"), nullptr);
}

}  // namespace
