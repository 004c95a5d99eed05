// Every way of moving a transform puts it on the move log when the physics watches it (its
// once-a-frame look at static colliders visits only the transforms on the log), once until
// taken off, and none is logged when it is not watched.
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

// One way of moving a transform. The name goes into the failure trace, since the rounds otherwise
// look alike. The second transform is there for SetParent; the other entries ignore it.
struct Move {
  std::string name;
  std::function<void(Transform&, Transform& other)> apply;
};

// A new method that moves a transform needs an entry here, or the test below says nothing about
// it.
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

// Each round uses fresh objects, so that no entry starts from a pose an earlier one left behind.
TEST(TransformWatch, EveryMoveOfAWatchedTransformIsLoggedOnceAndNoneOfAnUnwatchedOne) {
  engine::Host host;
  Transform::MoveLog log;
  for (const Move& m : kMoves) {
    SCOPED_TRACE(m.name);
    GameObject* watched = GameObject::Create("Watched");
    GameObject* plain = GameObject::Create("Plain");
    GameObject* other = GameObject::Create("Other");
    // With the parent off the origin, SetParent changes the child's local or its world position,
    // whichever of the two it does not keep.
    other->transform().SetPosition({0, 3, 0});
    watched->transform().Watch(&log);
    // The unwatched object moves first, while the log is still empty. This also shows that Watch
    // by itself logs nothing.
    m.apply(plain->transform(), other->transform());
    EXPECT_TRUE(log.empty());
    m.apply(watched->transform(), other->transform());
    watched->transform().SetLocalPosition({7, 7, 7});  // a second change is not logged again
    // Comparing whole logs checks the count and the identity together: a second entry for the same
    // transform would fail as well as a wrong one.
    ASSERT_EQ(log, Transform::MoveLog{&watched->transform()});
    EXPECT_TRUE(watched->transform().onMoveLog());
    // After this pair the transform counts as unlogged and the list is empty, so the next change
    // must bring exactly one entry.
    watched->transform().TakeOffMoveLog();
    log.clear();
    watched->transform().SetLocalPosition({8, 8, 8});  // logged again once taken off
    EXPECT_EQ(log, Transform::MoveLog{&watched->transform()});
    // The log is shared by the rounds, and the next one starts by expecting it empty.
    watched->transform().TakeOffMoveLog();
    log.clear();
  }
}

TEST(TransformWatch, ATransformThatGoesTakesItselfOffTheLog) {
  engine::Host host;
  Transform::MoveLog log;
  GameObject* stays = GameObject::Create("Stays");
  GameObject* goes = GameObject::Create("Goes");
  stays->transform().Watch(&log);
  goes->transform().Watch(&log);
  // The transform to be destroyed is logged first, so its entry has to go from in front of the one
  // that stays.
  goes->transform().SetLocalPosition({1, 0, 0});
  stays->transform().SetLocalPosition({2, 0, 0});
  engine::Destroy(goes);
  host.Step();  // the frame's end frees it
  EXPECT_EQ(log, Transform::MoveLog{&stays->transform()});
}

}  // namespace
