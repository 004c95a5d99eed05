/*
 * Turns measured frame times into an index into RenderScale::kSteps. Times gather in a window and
 * only a full one is judged, so the step moves at most once per kWindow frames.
 */
#include "engine/render/RenderScaleController.h"

#include <algorithm>

namespace engine {

float RenderScaleController::Frame(double workMs, double budgetMs) {
  // Counted before judging, so a late window ending exactly kSettle frames after a step up still
  // doubles the wait.
  if (sinceUp_ >= 0 && ++sinceUp_ > kSettle) sinceUp_ = -1;  // the step up held
  work_[static_cast<size_t>(filled_++)] = workMs;
  if (filled_ == kWindow) {
    JudgeWindow(budgetMs);
    filled_ = 0;
  }
  return scale();
}

float RenderScaleController::Next(RenderScaleChoice choice, double workMs, double budgetMs) {
  if (choice == RenderScaleChoice::Auto) return Frame(workMs, budgetMs);
  // Runs every frame under a fixed choice, so the lengthened wait is forgotten too.
  Reset();
  return RenderScale::Fixed(choice);
}

void RenderScaleController::JudgeWindow(double budgetMs) {
  if (budgetMs <= 0) return;
  const int late = static_cast<int>(
      std::count_if(work_.begin(), work_.end(), [&](double ms) { return ms > kLate * budgetMs; }));
  const int lowest = static_cast<int>(RenderScale::kSteps.size()) - 1;
  if (late >= kLateFrames) {
    roomy_ = 0;
    if (step_ == lowest) return;
    ++step_;
    if (sinceUp_ >= 0) upWait_ = std::min(upWait_ * 2, kMostUpWait);  // that step up was too much
    sinceUp_ = -1;
    return;
  }
  if (step_ == 0 || !RoomAbove(budgetMs)) {
    roomy_ = 0;
    return;
  }
  // With the first wait of 120 frames, four roomy windows in a row are needed.
  roomy_ += kWindow;
  if (roomy_ < upWait_) return;
  --step_;
  roomy_ = 0;
  sinceUp_ = 0;
}

bool RenderScaleController::RoomAbove(double budgetMs) {
  const float above = RenderScale::kSteps[static_cast<size_t>(step_ - 1)];
  const float now = RenderScale::kSteps[static_cast<size_t>(step_)];
  // From 0.75 to 1 the pixels grow by 1 / 0.5625, about 1.78, so a 6 ms median counts as 10.7 ms.
  const double growth = static_cast<double>(above * above) / static_cast<double>(now * now);
  std::array<double, kWindow> sorted = work_;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[kWindow / 2], p90 = sorted[kWindow * 9 / 10];
  return median * growth < kRoom * budgetMs && p90 * growth < kLate * budgetMs;
}

}  // namespace engine
