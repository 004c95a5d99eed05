/*
 * Builds and takes apart rotations, and blends, wraps and limits numbers and vectors. The
 * functions keep no state; the angle blend rests on DeltaAngle, which rests on Repeat.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace engine {

Quat Euler(Vec3 d) {
  const Quat qx = glm::angleAxis(d.x * kDeg2Rad, kRight);
  const Quat qy = glm::angleAxis(d.y * kDeg2Rad, kUp);
  const Quat qz = glm::angleAxis(d.z * kDeg2Rad, kForward);
  return qy * qx * qz;
}

Vec3 EulerAngles(const Quat& q) {
  float yaw = 0, pitch = 0, roll = 0;
  // The YXZ order matches the qy * qx * qz product in Euler, so the angles rebuild the same
  // rotation.
  glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), yaw, pitch, roll);
  auto wrap = [](float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle such as -0.00001 would otherwise come out as about 360 instead of 0.
    if (r >= 360.0f - 1e-4f) r = 0;
    return r;
  };
  return {wrap(pitch * kRad2Deg), wrap(yaw * kRad2Deg), wrap(roll * kRad2Deg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < 1e-6f) return Quat{1, 0, 0, 0};
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  // When forward is parallel to up their cross product vanishes. Looking straight up, this gives
  // +x as right.
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3{0, 0, -1}, f);
  // Reached when up and forward both lie along z.
  if (glm::length(r) < 1e-6f) r = kRight;
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

float InverseLerp(float a, float b, float v) {
  if (a == b) return 0;
  return Clamp01((v - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // Eases in and out: t = 0.25 becomes 0.15625, so going from 0 to 10 gives 1.5625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Repeat(float t, float length) {
  // floor makes negatives wrap upwards: Repeat(-30, 360) is 330. The clamp catches rounding just
  // outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 3, t = 4 folds back to 2.
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  // From 350 to 10, Repeat gives 20; from 10 to 350 it gives 340, which becomes -20.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

Quat Slerp(Quat a, Quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Quat Nlerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation; flipping one blends along the shorter way.
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(Quat{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                             a.z + (b.z - a.z) * t});
}

float Angle(Quat a, Quat b) {
  // The dot product is the cosine of half the angle. Rounding may push it above 1, where acos
  // gives NaN.
  const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * kRad2Deg;
}

float Angle(Vec3 a, Vec3 b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-9f || lb < 1e-9f) return 0;
  return std::acos(Clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRad2Deg;
}

Vec3 ClampMagnitude(Vec3 v, float maxLength) {
  const float l = glm::length(v);
  return l > maxLength && l > 0 ? v * (maxLength / l) : v;
}

}  // namespace engine
