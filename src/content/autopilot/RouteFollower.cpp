#include "content/autopilot/RouteFollower.h"

#include <algorithm>
#include <cmath>

#include "content/level/Footprint.h"

namespace game {

using engine::Vec2;

namespace {

constexpr float kGravity = 9.81f;
constexpr float kDownForcePerSpeed = 100;  // the driving loop's down force, N per m/s
constexpr float kDriveForcePerHp = 8;      // horsepower × 400 × the 0.02 s physics step
constexpr float kArrive = 0.15f;           // metres before the end that count as there
constexpr float kStopDeceleration = 1.0f;  // m/s², how gently the car comes to its stop
constexpr float kTrafficMargin = 0.8f;     // metres kept from traffic
constexpr float kTrafficHorizon = 3.0f;    // seconds of traffic looked ahead

Vec2 Flat(engine::Vec3 p) { return {p.x, p.z}; }

}  // namespace

float HeadingOf(Vec2 d) { return std::atan2(d.x, d.y) * engine::kRad2Deg; }

RouteFollower::RouteFollower(const RouteLeg& leg, Vec2 from, PilotCar car)
    : car_(car), reverse_(leg.gear == RouteGear::Reverse), cruise_(leg.speed) {
  points_.push_back(from);
  for (const auto& w : leg.waypoints) {
    if (glm::distance(points_.back(), Flat(w)) > 1e-3f) points_.push_back(Flat(w));
  }
  if (points_.size() < 2) points_.push_back(from);  // nothing to drive: arrive at once
}

RouteFollower::Progress RouteFollower::Project(Vec2 p) {
  Progress best{segment_, 0};
  float bestDistance = 1e30f;
  // Only a few segments ahead: the route may cross itself.
  for (size_t i = segment_; i + 1 < points_.size() && i < segment_ + 3; ++i) {
    const Vec2 a = points_[i], b = points_[i + 1], ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 1.0f;
    const float d = glm::distance(p, a + ab * t);
    if (d < bestDistance - 1e-6f) {
      bestDistance = d;
      best = {i, t};
    }
  }
  segment_ = best.segment;
  return best;
}

float RouteFollower::Remaining(Progress at, Vec2 p) const {
  const size_t last = points_.size() - 2;
  const Vec2 a = points_[at.segment], b = points_[at.segment + 1];
  if (at.segment == last && at.t >= 1) {
    const Vec2 along = b - a;
    const float length = glm::length(along);
    return length > 0 ? -glm::dot(p - b, along / length) : 0;
  }
  float left = glm::distance(a, b) * (1 - at.t);
  for (size_t i = at.segment + 1; i + 1 < points_.size(); ++i) {
    left += glm::distance(points_[i], points_[i + 1]);
  }
  return left;
}

Vec2 RouteFollower::Ahead(Progress at, float distance) const {
  Vec2 p = points_[at.segment] + (points_[at.segment + 1] - points_[at.segment]) * at.t;
  for (size_t i = at.segment; i + 1 < points_.size(); ++i) {
    const Vec2 next = points_[i + 1];
    const float d = glm::distance(p, next);
    if (d >= distance && d > 0) return p + (next - p) * (distance / d);
    distance -= d;
    p = next;
  }
  // Past the end: straight on along the last stretch, so the car lines up with it.
  const Vec2 last = points_.back() - points_[points_.size() - 2];
  const float length = glm::length(last);
  return length > 0 ? p + last / length * distance : p;
}

bool RouteFollower::WouldMeet(const PilotState& s, Progress at,
                              const std::vector<PilotTraffic>& traffic) const {
  const float speed = std::max(std::abs(s.speed), 2.0f);
  for (const PilotTraffic& other : traffic) {
    const Vec2 half = other.half + Vec2(kTrafficMargin);
    for (float tau = 0; tau <= kTrafficHorizon + 1e-3f; tau += 0.25f) {
      const Vec2 mine = tau > 0 ? Ahead(at, speed * tau) : s.position;
      const Footprint car{mine, car_.half, s.yaw};
      if (car.Overlaps(Footprint{other.position + other.velocity * tau, half, other.yaw})) {
        return true;
      }
    }
  }
  return false;
}

float RouteFollower::Steer(const PilotState& s, Progress at) const {
  const float speed = std::abs(s.speed);
  const float lookahead = std::clamp(1.2f + 0.6f * speed, 1.6f, 4.0f);
  const Vec2 target = Ahead(at, lookahead);
  const float travel = s.yaw + (reverse_ ? 180.0f : 0.0f);
  const float alpha = engine::DeltaAngle(travel, HeadingOf(target - s.position)) * engine::kDeg2Rad;
  const float sign = reverse_ ? -1.0f : 1.0f;
  if (speed < 0.05f) {
    // Standing: turn the wheel the way the car must go, so it turns as soon as it rolls.
    return std::clamp(std::copysign(std::min(1.0f, std::abs(alpha) * 2), alpha) * sign, -1.0f,
                      1.0f);
  }
  // Pure pursuit: the curvature that reaches the target, as a yaw rate; the driving loop
  // turns the car by 2 × steering × input degrees a second.
  const float curvature = 2 * std::sin(alpha) / lookahead;
  const float yawRate = curvature * speed * engine::kRad2Deg;
  return std::clamp(yawRate / (2 * car_.steering) * sign, -1.0f, 1.0f);
}

float RouteFollower::Throttle(const PilotState& s, float dt) {
  const float speed = std::abs(s.speed);
  const float stopping = std::sqrt(2 * kStopDeceleration * std::max(remaining_ - 0.1f, 0.0f));
  wantedSpeed_ = std::min(cruise_, stopping + 0.25f);
  const float error = wantedSpeed_ - speed;
  integral_ = std::clamp(integral_ + 300 * error * dt, -400.0f, 400.0f);
  // What holds the speed against the tyres' friction, plus a push toward the wanted speed.
  const float force = car_.mass * 2.5f * error +
                      car_.friction * (car_.mass * kGravity + kDownForcePerSpeed * speed) +
                      integral_;
  if (speed > wantedSpeed_ + 0.6f) return 0;
  return std::clamp(force / (kDriveForcePerHp * car_.horsepower), 0.0f, 1.0f);
}

PilotCommand RouteFollower::Step(const PilotState& s, float dt,
                                 const std::vector<PilotTraffic>& traffic) {
  PilotCommand command;
  const Progress at = Project(s.position);
  remaining_ = Remaining(at, s.position);
  if (remaining_ < kArrive) {
    command.arrived = true;
    return command;
  }
  command.steer = Steer(s, at);
  if (WouldMeet(s, at, traffic)) {
    command.yielding = true;
    integral_ = 0;
    return command;
  }
  command.throttle = Throttle(s, dt);
  return command;
}

}  // namespace game
