// Where tweens go: per-axis targets, local or world space, and whom the completion reaches.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// For results that pass through rotations, where rounding rules out exact equality.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Counts the by-name calls a tween completion delivers.
class Listener : public Component {
 public:
  // Reachable by string because it is in the ENGINE_NAMED_METHODS list below; a name outside that
  // list finds nothing.
  void TweenM() { ++calls; }
  int calls = 0;
  ENGINE_NAMED_METHODS(Listener, ENGINE_NAMED(Listener, TweenM))
};

// The parent is moved and turned a quarter about y, so a tween that mixed up local and world space
// would end in a visibly different place.
class TweenTarget : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    // Comes before the objects are created and the tweens started, which take no engine argument
    // themselves.
    e.MakeCurrent();
    parent = e.CreateObject("Parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Euler(0, 90, 0));
    child = e.CreateObject("Child", parent);
  }
  void Finish() {
    // 90 frames are 1.5 seconds, enough for the default duration and for the 0.5 second tweens
    // here.
    for (int i = 0; i < 90; ++i) e.Frame(1 / 60.f);
  }

  Engine e;
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
};

TEST_F(TweenTarget, MissingAxesKeepTheirValues) {
  Transform& t = parent->transform();
  t.SetPosition({1, 2, 3});
  t.SetLocalScale({4, 5, 6});
  t.SetRotation(Euler(30, 0, 0));
  // Axes not named in the arguments count as unset, not as 0: y and z must stay 2 and 3.
  tween::MoveTo(parent, {.x = 5});
  tween::ScaleTo(parent, {.y = 1, .z = 2});
  tween::RotateTo(parent, {.y = 90});
  Finish();
  EXPECT_EQ(t.position(), Vec3(5, 2, 3));
  EXPECT_EQ(t.localScale(), Vec3(4, 1, 2));
  ExpectNear(t.eulerAngles(), {30, 90, 0});
}

TEST_F(TweenTarget, MoveInWorldOrLocalSpaceOfAParentedObject) {
  // A world target must be converted through the parent, since the child stores its pose relative
  // to it.
  tween::MoveTo(child, TweenArgs::Position({1, 2, 3}));
  Finish();
  ExpectNear(child->transform().position(), {1, 2, 3});
  tween::MoveTo(child, TweenArgs::Position({1, 2, 3}).Local());
  Finish();
  EXPECT_EQ(child->transform().localPosition(), Vec3(1, 2, 3));
  // The quarter turn takes local (1, 2, 3) to (3, 2, -1), and the parent's position adds 10 to x.
  ExpectNear(child->transform().position(), {13, 2, -1});  // parent turned a quarter about y
}

TEST_F(TweenTarget, RotateInWorldOrLocalSpaceOfAParentedObject) {
  tween::RotateTo(child, TweenArgs::Angles({0, 90, 0}));
  Finish();
  // The parent already faces 90 degrees, so a world angle of 90 leaves the child no local
  // rotation. The same angle taken as local adds up to 180.
  EXPECT_LT(Angle(child->transform().localRotation(), Quat{1, 0, 0, 0}), 0.1f);
  tween::RotateTo(child, TweenArgs::Angles({0, 90, 0}).Local());
  Finish();
  EXPECT_LT(Angle(child->transform().rotation(), Euler(0, 180, 0)), 0.1f);
}

TEST_F(TweenTarget, CompletionByNameReachesTheChosenTarget) {
  auto* onParent = parent->AddComponent<Listener>();
  auto* onChild = child->AddComponent<Listener>();
  struct Case {
    const char* method;
    GameObject* target;
    int parentCalls, childCalls;
  };
  const Case cases[] = {
      {"TweenM", parent, 1, 0},
      {"TweenM", nullptr, 0, 1},  // default: the tweened object
      {"NotListed", parent, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    // From the second case on the child already has scale 2, so the tween changes nothing, yet its
    // completion must still be delivered.
    onParent->calls = onChild->calls = 0;
    tween::ScaleTo(child, TweenArgs::Scale({2, 2, 2}).Over(0.5f).OnComplete(c.method, c.target));
    Finish();
    EXPECT_EQ(onParent->calls, c.parentCalls);
    EXPECT_EQ(onChild->calls, c.childCalls);
  }
}

TEST_F(TweenTarget, CompletionSkipsATargetThatWasDestroyed) {
  GameObject* receiver = e.CreateObject("Receiver");
  receiver->AddComponent<Listener>();
  bool done = false;
  tween::MoveTo(child, TweenArgs::Position({1, 1, 1}).OnComplete("TweenM", receiver).Then([&] {
    done = true;
  }));
  // Destroyed before the tween has run a frame, so the completion finds its receiver gone. The
  // by-name call is dropped, but the callback given to Then still runs.
  Destroy(receiver);
  Finish();
  EXPECT_TRUE(done);  // the tween itself ran out normally
  EXPECT_EQ(e.Find("Receiver"), nullptr);
}

}  // namespace
}  // namespace engine
