/*
 * Turns a rotated rectangle on the ground into two unit axes and answers point and overlap
 * questions by projecting onto them.
 */
#include "content/level/Footprint.h"

#include <cmath>

namespace game {

using engine::Vec2;

Vec2 Footprint::Right() const {
  const float a = yaw * engine::kDeg2Rad;
  // At yaw 90 this is (0, -1) while Forward() is (1, 0), so local +z has turned onto world +x.
  return {std::cos(a), -std::sin(a)};
}

Vec2 Footprint::Forward() const {
  const float a = yaw * engine::kDeg2Rad;
  return {std::sin(a), std::cos(a)};
}

Vec2 Footprint::ToLocal(Vec2 worldXZ) const {
  const Vec2 d = worldXZ - centre;
  return {glm::dot(d, Right()), glm::dot(d, Forward())};
}

bool Footprint::Contains(Vec2 worldXZ, float margin) const {
  const Vec2 local = ToLocal(worldXZ);
  return std::abs(local.x) <= half.x - margin && std::abs(local.y) <= half.y - margin;
}

namespace {

// Half the extent of `f` along the unit direction `axis`.
float Reach(const Footprint& f, Vec2 axis) {
  return std::abs(glm::dot(f.Right(), axis)) * f.half.x +
         std::abs(glm::dot(f.Forward(), axis)) * f.half.y;
}

}  // namespace

// A gap along one of the four edge directions proves the rectangles apart. kTouch forgives a
// shared edge or an overlap of up to 1 mm.
bool Footprint::Overlaps(const Footprint& other) const {
  const Vec2 axes[4] = {Right(), Forward(), other.Right(), other.Forward()};
  const Vec2 d = other.centre - centre;
  constexpr float kTouch = 1e-3f;
  for (const Vec2& axis : axes) {
    if (std::abs(glm::dot(d, axis)) >= Reach(*this, axis) + Reach(other, axis) - kTouch) {
      return false;
    }
  }
  return true;
}

}  // namespace game
