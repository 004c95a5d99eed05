// Every way of moving a transform counts as a change when the physics watches it (it skips
// its once-a-frame look at static colliders when nothing watched changed), and none does
// when it is not watched.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

struct Move {
  std::string name;
  std::function<void(Transform&, Transform& other)> apply;
};

const std::vector<Move> kMoves = {
    {"SetLocalPosition",
     [](Transform& t, Transform&) {
       t.SetLocalPosition({1, 2, 3});
     }},
    {"SetLocalRotation",
     [](Transform& t, Transform&) {
       t.SetLocalRotation(engine::Euler({0, 30, 0}));
     }},
    {"SetLocalScale",
     [](Transform& t, Transform&) {
       t.SetLocalScale({2, 2, 2});
     }},
    {"SetLocalEulerAngles",
     [](Transform& t, Transform&) {
       t.SetLocalEulerAngles({0, 45, 0});
     }},
    {"SetPosition",
     [](Transform& t, Transform&) {
       t.SetPosition({4, 0, 0});
     }},
    {"SetRotation",
     [](Transform& t, Transform&) {
       t.SetRotation(engine::Euler({10, 0, 0}));
     }},
    {"SetEulerAngles",
     [](Transform& t, Transform&) {
       t.SetEulerAngles({0, 0, 20});
     }},
    {"Translate",
     [](Transform& t, Transform&) {
       t.Translate({0, 1, 0});
     }},
    {"Rotate self",
     [](Transform& t, Transform&) {
       t.Rotate({0, 10, 0});
     }},
    {"Rotate world",
     [](Transform& t, Transform&) {
       t.Rotate({0, 10, 0}, engine::Space::World);
     }},
    {"RotateAround",
     [](Transform& t, Transform&) {
       t.RotateAround({0, 0, 0}, {0, 1, 0}, 30);
     }},
    {"LookAt",
     [](Transform& t, Transform&) {
       t.LookAt({5, 5, 5});
     }},
    {"SetParent", [](Transform& t, Transform& other) { t.SetParent(&other); }},
};

TEST(TransformWatch, EveryMoveOfAWatchedTransformCountsAndNoneOfAnUnwatchedOne) {
  engine::Host host;
  for (const Move& m : kMoves) {
    SCOPED_TRACE(m.name);
    GameObject* watched = GameObject::Create("Watched");
    GameObject* plain = GameObject::Create("Plain");
    GameObject* other = GameObject::Create("Other");
    other->transform().SetPosition({0, 3, 0});
    watched->transform().Watch();
    unsigned long before = Transform::watchedChanges;
    m.apply(plain->transform(), other->transform());
    EXPECT_EQ(Transform::watchedChanges, before);
    before = Transform::watchedChanges;
    m.apply(watched->transform(), other->transform());
    EXPECT_GT(Transform::watchedChanges, before);
  }
}

}  // namespace
