/*
 * Checks how transforms combine through a hierarchy: world and local placement, the kept world
 * matrix, reparenting, Euler order and lookup by path. Tests that need objects construct a Host
 * first and build a small tree under it. Results are compared by component with a small tolerance,
 * since rotations leave rounding errors.
 */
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

// The world matrix is kept between calls; every change above or at a transform must reach it.
TEST(Transform, KeptWorldMatrixFollowsEveryChangeAboveIt) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; every object
    // they may touch is passed in.
    void (*change)(GameObject& top, GameObject& middle, GameObject& leaf, GameObject& other);
  };
  const Case cases[] = {
      {"top moved",
       [](GameObject& t, GameObject&, GameObject&, GameObject&) {
         t.transform().SetPosition({3, 1, 2});
       }},
      {"top turned",
       [](GameObject& t, GameObject&, GameObject&, GameObject&) {
         t.transform().Rotate({0, 30, 0});
       }},
      {"middle scaled",
       [](GameObject&, GameObject& m, GameObject&, GameObject&) {
         m.transform().SetLocalScale({2, 1, 3});
       }},
      {"leaf turned in place",
       [](GameObject&, GameObject&, GameObject& l, GameObject&) {
         l.transform().SetLocalEulerAngles({10, 20, 30});
       }},
      {"leaf moved under another",
       [](GameObject&, GameObject&, GameObject& l, GameObject& o) { l.SetParent(&o, false); }},
      {"leaf moved under another, staying",
       [](GameObject&, GameObject&, GameObject& l, GameObject& o) { l.SetParent(&o, true); }},
      {"middle taken out",
       [](GameObject&, GameObject& m, GameObject&, GameObject&) { m.SetParent(nullptr, false); }},
      {"top put under another",
       [](GameObject& t, GameObject&, GameObject&, GameObject& o) { t.SetParent(&o, false); }},
  };
  // A fresh host and tree for each case, so one change cannot hide or cause the failure of
  // another.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host host;
    GameObject* top = GameObject::Create("top");
    GameObject* middle = GameObject::Create("middle", top);
    GameObject* leaf = GameObject::Create("leaf", middle);
    GameObject* other = GameObject::Create("other");
    top->transform().SetPosition({1, 0, 0});
    middle->transform().SetLocalPosition({0, 2, 0});
    leaf->transform().SetLocalPosition({0, 0, 3});
    other->transform().SetPosition({-4, 0, 1});
    // The other object is both offset and turned, so a leaf or top moved under it without keeping
    // its place really ends up with a different world matrix.
    other->transform().SetEulerAngles({0, 90, 0});
    (void)leaf->transform().localToWorldMatrix();  // kept from here on
    c.change(*top, *middle, *leaf, *other);
    const Mat4& m = leaf->transform().localToWorldMatrix();
    // The origin shows only the matrix's translation; the second point also brings in rotation and
    // scale. Comparing with TransformPoint means a new case needs no expected numbers of its own.
    for (const Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 2, 3}})
      ExpectNear(Vec3(m * Vec4(p, 1)), leaf->transform().TransformPoint(p));
  }
}

TEST(Transform, ReparentingKeepsOrResetsWorldPlacement) {
  Host host;
  GameObject* a = GameObject::Create("a");
  a->transform().SetPosition({5, 0, 0});
  GameObject* b = GameObject::Create("b");
  b->transform().SetPosition({1, 2, 3});
  // With true the world position stays and the local one is recomputed: x becomes 1 - 5 = -4.
  b->SetParent(a, true);
  ExpectNear(b->transform().position(), {1, 2, 3});
  ExpectNear(b->transform().localPosition(), {-4, 2, 3});

  GameObject* c = GameObject::Create("c");
  c->transform().SetPosition({1, 2, 3});
  // With false the local position stays and the world one moves with the parent: x becomes 1 + 5 =
  // 6.
  c->SetParent(a, false);
  ExpectNear(c->transform().localPosition(), {1, 2, 3});
  ExpectNear(c->transform().position(), {6, 2, 3});
}

TEST(Transform, EulerAnglesComposeZThenXThenY) {
  const Quat q = Euler(30, 45, 60);
  // In a quaternion product the rightmost factor turns first: 60 about z, then 30 about x, then 45
  // about y.
  const Quat expected = AngleAxis(45, kUp) * AngleAxis(30, kRight) * AngleAxis(60, kForward);
  // Unit quaternions that agree have a dot product of 1. Negated ones describe the same turn but
  // give -1, so this also fixes the sign.
  EXPECT_NEAR(glm::dot(q, expected), 1.0f, 1e-5f);
  ExpectNear(EulerAngles(q), {30, 45, 60});
}

TEST(Transform, FindWalksAPathOfNames) {
  Host host;
  GameObject* car = GameObject::Create("Car");
  GameObject* body = GameObject::Create("Body", car);
  GameObject* col = GameObject::Create("colBody", body);
  EXPECT_EQ(car->transform().Find("Body/colBody"), &col->transform());
  // Each part of the path names a direct child, so a grandchild is not found by its bare name.
  EXPECT_EQ(car->transform().Find("colBody"), nullptr);
}

}  // namespace
