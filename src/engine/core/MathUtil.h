#pragma once
// Vector and rotation helpers shared by the engine and the game.
// World space is left-handed: x right, y up, z forward. Angles are degrees.
// Euler angles (x, y, z) compose as q = qy * qx * qz.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};

// Rotation from Euler angles in degrees (z first, then x, then y).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// Euler angles in degrees, each in [0, 360), that Euler() turns back into q.
Vec3 EulerAngles(const Quat& q);
// Rotation of `degrees` about `axis` (a positive turn about y takes +z toward +x).
Quat AngleAxis(float degrees, Vec3 axis);
// Rotation that looks along `forward` with `up` as near to up as possible.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);            // t clamped
float InverseLerp(float a, float b, float v);  // clamped
float SmoothStep(float from, float to, float t);
float LerpAngle(float a, float b, float t);     // shortest way round, degrees
float DeltaAngle(float current, float target);  // in (-180, 180]
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Sign(float v);                  // 1 for zero and positive, -1 for negative
Quat Slerp(Quat a, Quat b, float t);  // spherical, t clamped
Quat Nlerp(Quat a, Quat b, float t);  // normalised linear, t clamped
float Angle(Quat a, Quat b);          // degrees between two rotations
float Angle(Vec3 a, Vec3 b);          // degrees between two directions
Vec3 ClampMagnitude(Vec3 v, float maxLength);

}  // namespace engine
