// When tweens move: on the scaled clock, after their delay, ending exactly on the target.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// Sixty steps make one second of unscaled time, so Step(30) is the middle of a one-second tween.
constexpr float kDt = 1 / 60.f;

// Equal up to rounding (q and -q are the same rotation).
bool SameRotation(Quat a, Quat b) {
  // Without the flip, two equal rotations of opposite sign would differ by a length of 2.
  if (glm::dot(a, b) < 0) b = -b;
  return glm::length(Vec4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w)) < 1e-6f;
}

class TweenTiming : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    // The tween calls below are handed no engine, so this one is made current before anything is
    // created.
    e.MakeCurrent();
    obj = e.CreateObject("Box");
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) e.Frame(kDt);
  }

  Engine e;
  GameObject* obj = nullptr;
  int completions = 0;
};

// Lets one loop put each kind of tween through the same timing checks: start launches it, atTarget
// tells whether it has arrived.
struct KindCase {
  const char* name;
  std::function<void(GameObject*, TweenArgs)> start;
  std::function<bool(GameObject*)> atTarget;
};

TEST_F(TweenTiming, EveryKindReachesItsTargetExactlyAtTheEndAndCompletesOnce) {
  float value = 0;
  const Quat turned = Euler(10, 200, 30);
  // Move and scale both take the vector given to TweenArgs::Position below as their target; rotate
  // gets its own quaternion, and value ignores the vector and runs from 3 to -4.
  const KindCase cases[] = {
      {"move", [](GameObject* o, TweenArgs a) { tween::MoveTo(o, a); },
       [](GameObject* o) { return o->transform().position() == Vec3(1.5f, -2, 7); }},
      {"scale", [](GameObject* o, TweenArgs a) { tween::ScaleTo(o, a); },
       [](GameObject* o) { return o->transform().localScale() == Vec3(1.5f, -2, 7); }},
      {"rotate",
       [&](GameObject* o, TweenArgs a) {
         a.rotation = turned;
         tween::RotateTo(o, a);
       },
       [&](GameObject* o) { return SameRotation(o->transform().rotation(), turned); }},
      {"value",
       [&](GameObject* o, TweenArgs a) {
         tween::ValueTo(o, 3, -4, a, [&](float v) { value = v; });
       },
       [&](GameObject*) { return value == -4; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one object and one counter, so the count starts again for each.
    completions = 0;
    c.start(obj, TweenArgs::Position({1.5f, -2, 7}).Over(1).Easing("easeInOutCubic").Then([&] {
      ++completions;
    }));
    // 59 frames are one short of the second. The 60th must land exactly on the target despite
    // rounding in the summed steps, and ten more show that the callback does not repeat.
    Step(59);
    EXPECT_FALSE(c.atTarget(obj));
    EXPECT_EQ(completions, 0);
    Step(1);
    EXPECT_TRUE(c.atTarget(obj));
    EXPECT_EQ(completions, 1);
    Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween::IsTweening(obj));
  }
}

TEST_F(TweenTiming, ProgressFollowsTheCurve) {
  std::vector<float> seen;
  tween::ValueTo(obj, 0, 10, {.time = 1, .easetype = "linear"},
                 [&](float v) { seen.push_back(v); });
  Step(30);
  // The callback runs once per frame, and after 30 of 60 frames the linear value is 10 * 0.5 = 5.
  ASSERT_EQ(seen.size(), 30u);
  EXPECT_NEAR(seen.back(), 5, 1e-3f);
  tween::MoveTo(obj, {.x = 1, .time = 1, .easetype = "easeInQuad"});
  Step(30);
  // Half the time on a quadratic ease-in gives 0.5^2 = 0.25 of the way to x = 1.
  EXPECT_NEAR(obj->transform().position().x, 0.25f, 1e-3f);
}

TEST_F(TweenTiming, DelayHoldsTheTweenAndItStartsFromWhereTheObjectIsThen) {
  tween::MoveTo(obj, {.x = 10, .time = 1, .delay = 0.5f, .easetype = "linear"});
  // 29 frames are about 0.483 s, still inside the half-second delay.
  Step(29);
  EXPECT_EQ(obj->transform().position().x, 0);
  EXPECT_TRUE(tween::IsTweening(obj));
  obj->transform().SetPosition({4, 0, 0});  // moved by the game while the tween waits
  Step(31);
  // Frame 60 is 0.5 s of delay plus half of the movement: 4 + 0.5 * (10 - 4) = 7. A start position
  // captured at the call would give 5 instead.
  EXPECT_NEAR(obj->transform().position().x, 7, 1e-3f);
  Step(30);
  EXPECT_EQ(obj->transform().position().x, 10);
}

TEST_F(TweenTiming, ZeroDurationJumpsOnTheNextStep) {
  tween::ScaleTo(obj, TweenArgs::Scale({2, 2, 2}).Over(0).Then([&] { ++completions; }));
  // The call itself changes nothing, even with no duration; the new scale arrives with the next
  // frame.
  EXPECT_EQ(obj->transform().localScale(), Vec3(1));
  Step(1);
  EXPECT_EQ(obj->transform().localScale(), Vec3(2));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, TimeScaleZeroFreezesTweensUntilTimeRunsAgain) {
  tween::MoveTo(
      obj, TweenArgs::Position({6, 0, 0}).Over(1).Easing("linear").Then([&] { ++completions; }));
  Step(30);
  const float halfway = obj->transform().position().x;
  Time::timeScale = 0;
  // Two seconds' worth of frames pass at scale zero. The 30 frames afterwards complete the second
  // only if none of the frozen ones counted.
  Step(120);
  EXPECT_EQ(obj->transform().position().x, halfway);
  EXPECT_EQ(completions, 0);
  Time::timeScale = 1;
  Step(30);
  EXPECT_EQ(obj->transform().position().x, 6);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, ANewTweenOfTheSameKindReplacesTheRunningOne) {
  int first = 0, second = 0;
  tween::MoveTo(obj, TweenArgs::Position({5, 0, 0}).Then([&] { ++first; }));
  tween::RotateTo(obj, TweenArgs::Angles({0, 90, 0}).Then([&] { ++completions; }));
  Step(10);
  // The replaced move must neither report completion nor keep pulling towards x = 5, which is why
  // the final position is compared on all axes.
  tween::MoveTo(obj, TweenArgs::Position({0, 3, 0}).Then([&] { ++second; }));
  Step(120);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(completions, 1);  // the rotation ran alongside, untouched
  EXPECT_EQ(obj->transform().position(), Vec3(0, 3, 0));
}

TEST_F(TweenTiming, StopEndsTweensWithoutCompletion) {
  GameObject* other = e.CreateObject("Other");
  tween::MoveTo(obj, TweenArgs::Position({5, 0, 0}).Then([&] { ++completions; }));
  tween::ScaleTo(obj, TweenArgs::Scale({3, 3, 3}).Then([&] { ++completions; }));
  tween::MoveTo(other, TweenArgs::Position({5, 0, 0}).Then([&] { ++completions; }));
  Step(5);
  // With a kind, Stop ends just that kind on the object; without one, as for the other object
  // below, it ends whatever runs there. Of the three callbacks only the scale's is left to fire.
  tween::Stop(obj, TweenKind::Move);
  const Vec3 stoppedAt = obj->transform().position();
  tween::Stop(other);
  EXPECT_FALSE(tween::IsTweening(other));
  EXPECT_TRUE(tween::IsTweening(obj));  // its scale still runs
  Step(120);
  EXPECT_EQ(obj->transform().position(), stoppedAt);
  EXPECT_EQ(obj->transform().localScale(), Vec3(3));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, ACompletionMayStartTheNextTween) {
  // The function refers to itself by reference, so it has to stay alive until the steps are done.
  // The count is raised before the target is built: completion 1 moves to x = 1, completion 2 to x
  // = 2, and completion 3 starts nothing.
  std::function<void()> again = [&] {
    if (++completions < 3)
      tween::MoveTo(obj, TweenArgs::Position({float(completions), 0, 0}).Over(0.5f).Then(again));
  };
  tween::MoveTo(obj, TweenArgs::Position({0, 0, 0}).Over(0.5f).Then(again));
  // Three tweens of half a second take 90 frames; the other ten leave room between one tween and
  // the next.
  Step(100);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(obj->transform().position().x, 2);
}

TEST_F(TweenTiming, ADestroyedObjectsTweensAreDroppedSilently) {
  int updates = 0;
  tween::MoveTo(obj, TweenArgs::Position({5, 0, 0}).Then([&] { ++completions; }));
  tween::ValueTo(obj, 0, 1, {}, [&](float) { ++updates; });
  Step(5);
  Destroy(obj);
  Step(1);  // the destruction takes effect at the end of this frame
  // Counted after the frame of the destruction, because the value tween may still report during
  // that frame.
  const int updatesBefore = updates;
  Step(120);
  EXPECT_EQ(updates, updatesBefore);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(e.Get<TweenSystem>().runningCount(), 0u);
}

// Shrinks its object away when it goes, as popups do.
class ShrinkOnDisable : public Component {
 public:
  // Runs while the object is being torn down, so it asks for a tween on an object that is already
  // going.
  void OnDisable() override { tween::ScaleTo(gameObject(), TweenArgs::Scale({0, 0, 0})); }
};

TEST_F(TweenTiming, TweensStartedWhileTheObjectIsTornDownAreDroppedToo) {
  obj->AddComponent<ShrinkOnDisable>();
  tween::MoveTo(obj, TweenArgs::Position({1, 0, 0}));
  Step(1);
  Destroy(obj);
  Step(1);
  // Checked right after the frame of the destruction, so the late scale tween must be gone by then
  // along with the move. The ten further frames have no expectation of their own: they only have
  // to run without touching the destroyed object.
  EXPECT_EQ(e.Get<TweenSystem>().runningCount(), 0u);
  Step(10);
}

TEST_F(TweenTiming, AnInactiveObjectKeepsTweening) {
  tween::MoveTo(obj, TweenArgs::Position({5, 0, 0}).Then([&] { ++completions; }));
  obj->SetActive(false);
  // No duration is given, so the test also relies on the default being one second or less.
  Step(60);
  EXPECT_EQ(obj->transform().position(), Vec3(5, 0, 0));
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
