#pragma once
// "Auto" render scale: picks the step of RenderScale::kSteps for the next frame from how long
// the frames before it took. The frames are judged a window of kWindow at a time:
// - a window with kLateFrames or more frames over kLate of their budget steps down at once;
// - the step above is taken back once the frames have had room for it for upWait() frames in a
//   row: the window's median and 90th percentile, grown by the step's extra pixels (as if all
//   the work were filling pixels, which overstates it), would stay under kRoom and kLate of the
//   budget.
// A step up that has to be taken back within kSettle frames doubles the wait for the next one
// (up to kMostUpWait), so the scale never flickers between two steps: a scene on the edge
// between them ends up waiting a minute between tries. No clock of its own: tests feed it.
#include <array>
#include <cstddef>

#include "engine/render/RenderScale.h"

namespace engine {

class RenderScaleController {
 public:
  static constexpr int kWindow = 30;
  static constexpr double kLate = 0.9;
  static constexpr int kLateFrames = 8;
  static constexpr double kRoom = 0.7;
  static constexpr int kFirstUpWait = 120;
  static constexpr int kMostUpWait = 3600;
  static constexpr int kSettle = 600;

  // One frame's work in milliseconds (without waiting for the display) against the time a
  // frame has; returns the scale to draw the next frame with.
  float Frame(double workMs, double budgetMs);
  // The scale for the next frame under the player's choice: a fixed one as it is (and "Auto"
  // starts afresh when chosen again), "Auto" as Frame decides.
  float Next(RenderScaleChoice choice, double workMs, double budgetMs);
  float scale() const { return RenderScale::kSteps[static_cast<std::size_t>(step_)]; }
  int step() const { return step_; }  // into RenderScale::kSteps
  int upWait() const { return upWait_; }
  // Back to the full scale and a fresh start.
  void Reset() { *this = RenderScaleController{}; }

 private:
  void JudgeWindow(double budgetMs);
  bool RoomAbove(double budgetMs);

  std::array<double, kWindow> work_{};
  int filled_ = 0;
  int step_ = 0;
  int roomy_ = 0;     // frames in a row that had room for the step above
  int sinceUp_ = -1;  // frames since the last step up while it may still be taken back, or -1
  int upWait_ = kFirstUpWait;
};

}  // namespace engine
