// The pacer holds every frame to its rate by sleeping out the rest of the frame's share,
// on a driven clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/window/FramePacer.h"

namespace {

using engine::FramePacer;
using engine::Time;

// Time moves only when a test adds to it or a sleep does, so frame lengths come out the same on
// any machine.
struct FakeClock {
  double now = 100;
  std::vector<double> sleeps;
  int reads = 0;
};

// Both functions keep a reference to the clock, which must outlive the pacer.
FramePacer PacerOn(FakeClock& c, int displayHz) {
  return FramePacer(
      displayHz,
      [&c] {
        ++c.reads;
        return c.now;
      },
      [&c](double s) {
        c.sleeps.push_back(s);
        c.now += s;
      });
}

class FramePacerTest : public ::testing::Test {
 protected:
  // The target frame rate is static and would carry over into later tests.
  void TearDown() override { Time::Reset(); }
};

TEST_F(FramePacerTest, CapIsTheDisplaysRateOrWhatTheGameAsksBelowIt) {
  const struct {
    int display, asked, cap;
  } cases[] = {{0, -1, 60}, {144, -1, 144}, {60, 30, 30}, {60, 120, 60}, {0, 240, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.display) + " Hz display, asked " + std::to_string(c.asked));
    FakeClock clock;
    Time::targetFrameRate = c.asked;
    EXPECT_EQ(PacerOn(clock, c.display).cap(), c.cap);
  }
}

TEST_F(FramePacerTest, AnEarlyFrameSleepsOutItsShareInOneSleep) {
  FakeClock clock;
  FramePacer pacer = PacerOn(clock, 60);
  // The first call only sets the starting point from which the next frame is measured.
  pacer.NextFrame();
  for (int frame = 0; frame < 5; ++frame) {
    clock.now += 0.004;  // four milliseconds of work
    clock.sleeps.clear();
    clock.reads = 0;
    const float dt = pacer.NextFrame();
    EXPECT_NEAR(dt, 1.0 / 60, 1e-6);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    // 16.67 ms less 4 ms of work leaves a sleep of about 12.67 ms.
    EXPECT_NEAR(clock.sleeps[0], 1.0 / 60 - 0.004, 1e-9);
    EXPECT_LE(clock.reads, 2) << "no spinning on the clock";
    EXPECT_NEAR(pacer.lastWork(), 0.004, 1e-9);
  }
}

TEST_F(FramePacerTest, ALateFrameDoesNotWait) {
  FakeClock clock;
  FramePacer pacer = PacerOn(clock, 60);
  pacer.NextFrame();
  clock.now += 0.05;
  // 50 ms is past the 16.67 ms share, so the true length is returned without a sleep.
  EXPECT_NEAR(pacer.NextFrame(), 0.05, 1e-6);
  EXPECT_TRUE(clock.sleeps.empty());
}

TEST_F(FramePacerTest, ASleepThatWakesEarlySleepsAgain) {
  FakeClock clock;
  int calls = 0;
  FramePacer pacer(
      60, [&] { return clock.now; },
      [&](double s) {
        ++calls;
        // Of the 14.67 ms left after the work, the first sleep covers 7.33 ms, and the second must
        // ask for just the remainder.
        clock.now += calls == 1 ? s / 2 : s;  // the first wakes half-way
      });
  pacer.NextFrame();
  clock.now += 0.002;
  EXPECT_NEAR(pacer.NextFrame(), 1.0 / 60, 1e-6);
  EXPECT_EQ(calls, 2);
}

}  // namespace
