// "Auto" render scale: its decisions on made-up frame times.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RenderScaleController.h"

using engine::RenderScaleController;

namespace {

constexpr double kBudget = 1000.0 / 60;

// A frame whose cost is `fixed` plus `fill` at full scale, shrinking with the pixels.
struct Scene {
  double fixed, fill;
  double At(float scale) const { return fixed + fill * scale * scale; }
};

// Runs `frames` frames of `scene` (jittered by up to 3 % frame by frame) and returns the
// scale of every frame.
std::vector<float> RunScene(RenderScaleController& c, const Scene& scene, int frames) {
  std::vector<float> scales;
  for (int i = 0; i < frames; ++i) {
    const double jitter = 1 + 0.03 * ((i * 7919) % 13 - 6) / 6.0;
    scales.push_back(c.Frame(scene.At(c.scale()) * jitter, kBudget));
  }
  return scales;
}

int Changes(const std::vector<float>& scales) {
  int n = 0;
  for (size_t i = 1; i < scales.size(); ++i) n += scales[i] != scales[i - 1];
  return n;
}

}  // namespace

// Where each kind of scene settles after a minute, and that it never went below what it needed.
TEST(RenderScaleControllerTest, SettlesOnTheLargestScaleThatKeepsTheFrameInTime) {
  struct Case {
    std::string name;
    Scene scene;
    float settles;
  };
  const std::vector<Case> cases = {
      {"light", {2, 5}, 1.0f},             // 7 ms: room to spare
      {"heavy fill", {3, 20}, 0.75f},      // 23 ms whole, 14 ms at 75 %
      {"very heavy fill", {3, 40}, 0.5f},  // 33 ms whole, 25.5 ms at 75 %, 13 ms at 50 %
      {"beyond help", {20, 10}, 0.5f},     // late at every scale: as small as it goes
  };
  for (const Case& c : cases) {
    RenderScaleController auto_;
    const std::vector<float> scales = RunScene(auto_, c.scene, 60 * 60);
    EXPECT_EQ(scales.back(), c.settles) << c.name;
    EXPECT_LE(Changes(scales), 3) << c.name;
  }
}

// A scene that is just too slow at 100 % and light at 75 %, where 100 % looks within reach
// every time: each try at 100 % is taken back, and the waits between tries double up to a
// minute, so the scale never flickers.
TEST(RenderScaleControllerTest, ASceneOnTheEdgeNeverFlickersBetweenTwoSteps) {
  RenderScaleController c;
  int late = 0;
  std::vector<float> scales;
  for (int i = 0; i < 60 * 600; ++i) {                 // ten minutes
    const double ms = c.scale() == 1.0f ? 17.0 : 6.0;  // 100 % is just too slow
    late += ms > kBudget;
    scales.push_back(c.Frame(ms, kBudget));
  }
  const int changes = Changes(scales);
  EXPECT_GE(changes, 2) << "it does try the larger scale again";
  EXPECT_LE(changes, 2 * 16) << "at most about one try a minute once settled";
  EXPECT_EQ(c.upWait(), RenderScaleController::kMostUpWait);
  int shortestStay = 1 << 30, run = 0;  // stays after the first change
  for (size_t i = 1; i < scales.size(); ++i) {
    if (scales[i] == scales[i - 1]) {
      ++run;
      continue;
    }
    if (run > 0 && i > static_cast<size_t>(run + 1)) shortestStay = std::min(shortestStay, run + 1);
    run = 0;
  }
  EXPECT_GE(shortestStay, RenderScaleController::kWindow) << "no step lasts less than a window";
  EXPECT_LT(late, 60 * 60) << "under a minute of late frames in ten";
}

// A single slow frame (a scene loading, a picture decoded) is no reason to step down; a
// stretch of them is, at once, one step per window of late frames.
TEST(RenderScaleControllerTest, StepsDownOnAStretchOfLateFramesNotOnASpike) {
  RenderScaleController c;
  for (int i = 0; i < 300; ++i) c.Frame(i % 100 == 50 ? 80.0 : 5.0, kBudget);
  EXPECT_EQ(c.scale(), 1.0f);
  for (int i = 0; i < RenderScaleController::kWindow; ++i) c.Frame(25.0, kBudget);
  EXPECT_EQ(c.scale(), 0.75f);
  for (int i = 0; i < RenderScaleController::kWindow; ++i) c.Frame(25.0, kBudget);
  EXPECT_EQ(c.scale(), 0.5f);
  for (int i = 0; i < 10 * RenderScaleController::kWindow; ++i) c.Frame(25.0, kBudget);
  EXPECT_EQ(c.scale(), 0.5f) << "the smallest step is the floor";
}

// Room comes back: up again one step at a time, each after the wait.
TEST(RenderScaleControllerTest, StepsUpAgainAfterAWaitWhenThereIsRoom) {
  RenderScaleController c;
  for (int i = 0; i < 2 * RenderScaleController::kWindow; ++i) c.Frame(25.0, kBudget);
  ASSERT_EQ(c.scale(), 0.5f);
  int frames = 0;
  while (c.scale() == 0.5f && frames < 10000) {
    c.Frame(2.0, kBudget);
    ++frames;
  }
  EXPECT_EQ(c.scale(), 0.75f);
  EXPECT_GE(frames, RenderScaleController::kFirstUpWait);
  for (int i = 0; i < 10000 && c.scale() < 1.0f; ++i) c.Frame(2.0, kBudget);
  EXPECT_EQ(c.scale(), 1.0f);
}

// A fixed choice is what it says, and "Auto" chosen again starts from the full scale.
TEST(RenderScaleControllerTest, FixedChoicesOverrideAuto) {
  using engine::RenderScaleChoice;
  RenderScaleController c;
  EXPECT_EQ(c.Next(RenderScaleChoice::Half, 2.0, kBudget), 0.5f);
  EXPECT_EQ(c.Next(RenderScaleChoice::ThreeQuarters, 40.0, kBudget), 0.75f);
  EXPECT_EQ(c.Next(RenderScaleChoice::Full, 40.0, kBudget), 1.0f);
  for (int i = 0; i < RenderScaleController::kWindow; ++i)
    c.Next(RenderScaleChoice::Auto, 40.0, kBudget);
  EXPECT_EQ(c.scale(), 0.75f);
  c.Next(RenderScaleChoice::Full, 40.0, kBudget);
  EXPECT_EQ(c.Next(RenderScaleChoice::Auto, 2.0, kBudget), 1.0f);
}
