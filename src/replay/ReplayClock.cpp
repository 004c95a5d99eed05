/*
 * Hands the game loop its frame lengths, taking them from the replay while one is playing and
 * otherwise passing on the real ones.
 */
#include "replay/ReplayClock.h"

#include <algorithm>
#include <cmath>

#include "replay/ReplayPlayer.h"

namespace game {

namespace {
constexpr int kHurriedFrames = 15;    // recorded frames a hurried replay runs per display frame
constexpr double kMostBehind = 0.25;  // seconds a slow display lets the replay fall behind
}  // namespace

float ReplayClock::OnWindowGrid(float real) {
  carry_ += real;
  // Rounding may overshoot: 0.016 s is 3.84 units and becomes 4, leaving a negative carry that
  // shortens a later frame.
  const double units = std::max(std::round(carry_ / kWindowUnit), 0.0);
  carry_ -= units * kWindowUnit;
  return static_cast<float>(units) * kWindowUnit;
}

float ReplayClock::NextFrame(float real, bool paced) {
  const ReplayPlayer* player = ReplayPlayer::instance;
  if (!player || player->framesLeft() == 0) {
    pending_ = 0;
    return real;
  }
  const float next = player->NextFrameSeconds();
  if (!paced || player->hurrying()) return next;
  // At half speed, two display frames of 1/60 s make one recorded frame of 1/60 s due. The cap
  // drops time after a long stall.
  pending_ = std::min(pending_ + static_cast<double>(real) * player->speed(), kMostBehind);
  // The small allowance keeps rounding errors from delaying a frame that is due.
  if (pending_ + 1e-6 < next) return 0;
  pending_ = std::max(pending_ - next, 0.0);
  return next;
}

int ReplayClock::ExtraFrames() {
  const ReplayPlayer* player = ReplayPlayer::instance;
  if (!player || !player->hurrying()) return 0;
  return static_cast<int>(std::min<size_t>(player->framesLeft(), kHurriedFrames));
}

}  // namespace game
