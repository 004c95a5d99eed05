/*
 * Checks how coroutines started on a component resume as a Host steps. The Sequencer's routines
 * push a mark after each wait, either a clock reading or a plain number, and the tests compare the
 * marks with the times and order expected of 0.1 s frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"

using namespace engine;

namespace {

class Sequencer : public Component {
 public:
  std::vector<double> marks;  // game clock at each step
  Routine Waits(float seconds, int steps) {
    for (int i = 0; i < steps; ++i) {
      co_await WaitForSeconds{seconds};
      marks.push_back(Time::time);
    }
  }
  Routine Realtime(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    marks.push_back(Time::unscaledTime);
  }
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame{};
      marks.push_back(Time::frameCount);
    }
  }
  Routine Child() {
    co_await WaitForSeconds{0.2f};
    marks.push_back(1);
  }
  Routine Parent() {
    co_await Child();
    marks.push_back(2);
  }
};

// Members are initialised in declaration order, so the host exists before the object is created.
struct RoutineTest : ::testing::Test {
  Host host{0.1f};
  Sequencer* s = GameObject::Create("s")->AddComponent<Sequencer>();
};

TEST_F(RoutineTest, WaitForSecondsResumesInTheFirstFramePastTheWait) {
  s->StartRoutine(s->Waits(0.25f, 2));
  host.Step(10);
  ASSERT_EQ(s->marks.size(), 2u);
  EXPECT_NEAR(s->marks[0], 0.3, 1e-6);
  // The second wait counts from the resume at 0.3, not from 0.25, so it is due at 0.55 and resumes
  // in the frame at 0.6.
  EXPECT_NEAR(s->marks[1], 0.6, 1e-6);
}

TEST_F(RoutineTest, NextFrameResumesOnEachFollowingFrame) {
  s->StartRoutine(s->Frames(3));
  const int start = Time::frameCount;
  host.Step(5);
  EXPECT_EQ(s->marks, (std::vector<double>{start + 1.0, start + 2.0, start + 3.0}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItFirst) {
  s->StartRoutine(s->Parent());
  host.Step(5);
  EXPECT_EQ(s->marks, (std::vector<double>{1, 2}));
}

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutine) {
  RoutineHandle a = s->StartRoutine(s->Waits(0.1f, 5));
  s->StartRoutine(s->Frames(2));
  // Stopped before any frame, the waiting routine leaves no marks; both come from Frames.
  s->StopRoutine(a);
  host.Step(10);
  EXPECT_EQ(s->marks.size(), 2u);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealtimeWaits) {
  Time::timeScale = 0;
  s->StartRoutine(s->Waits(0.1f, 1));
  s->StartRoutine(s->Realtime(0.3f));
  host.Step(10);
  // One mark after ten frames: the game wait is still pending, and it completes once the scale is
  // 1 again.
  ASSERT_EQ(s->marks.size(), 1u);
  EXPECT_NEAR(s->marks[0], 0.3, 1e-6);
  Time::timeScale = 1;
  host.Step(2);
  EXPECT_EQ(s->marks.size(), 2u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
  s->StartRoutine(s->Waits(0.1f, 10));
  host.Step(2);
  const size_t before = s->marks.size();
  s->gameObject()->SetActive(false);
  // Reactivating the object does not bring its routines back.
  s->gameObject()->SetActive(true);
  host.Step(3);
  EXPECT_EQ(s->marks.size(), before);  // deactivation stopped it

  s->StartRoutine(s->Waits(0.1f, 10));
  engine::Destroy(s->gameObject());
  host.Step(5);
  EXPECT_EQ(host.engine().routines().runningCount(), 0u);
}

}  // namespace
