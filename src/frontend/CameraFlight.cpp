/*
 * Blends the camera from its present pose to a named viewpoint. SetTrigger only records a known
 * name; the next Update captures the start pose and begins the flight. After arrival, later
 * Updates keep writing the final pose.
 */
#include "frontend/CameraFlight.h"

#include "engine/core/Time.h"

namespace game {

void CameraFlight::SetTrigger(std::string_view trigger) {
  if (FlightNamed(trigger)) pending_ = std::string(trigger);
}

const CameraFlight::Flight* CameraFlight::FlightNamed(std::string_view trigger) const {
  for (const Flight& f : flights)
    if (f.trigger == trigger) return &f;
  return nullptr;
}

void CameraFlight::Update() {
  engine::Transform& t = transform();
  if (!pending_.empty()) {
    // Taken here, a second trigger before this frame simply replaces the first, and one during a
    // flight restarts from the pose reached so far.
    state_ = std::move(pending_);
    pending_.clear();
    fromPosition_ = t.position();
    fromRotation_ = t.rotation();
    elapsed_ = 0;
    flying_ = holding_ = true;
  }
  const Flight* f = holding_ ? FlightNamed(state_) : nullptr;
  if (!f) return;
  elapsed_ += engine::Time::deltaTime;
  // A duration of zero or less arrives at once and avoids the division.
  const float k = f->seconds > 0 ? engine::Clamp01(elapsed_ / f->seconds) : 1.0f;
  const float eased = engine::SmoothStep(0, 1, k);
  t.SetPositionAndRotation(engine::Lerp(fromPosition_, f->position, eased),
                           engine::Slerp(fromRotation_, engine::Euler(f->eulerAngles), eased));
  flying_ = k < 1;
}

}  // namespace game
