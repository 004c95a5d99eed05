/*
 * Treats the route as a chain of straight segments with the running distance stored at each point.
 * Progress turns a position into metres along that chain, and the other queries turn metres back
 * into a point, a direction or a gear. TurnTo and the arrow functions then express the way to a
 * target as a picture.
 */
#include "content/level/RoutePath.h"

#include <cmath>
#include <limits>

namespace game {

using engine::Vec2;

namespace {
constexpr float kArrowTurns[kArrowCount] = {0, 90, 180, -90, -45, 45};
}

RoutePath::RoutePath(std::vector<Vec2> points, std::vector<bool> reverse) {
  for (size_t i = 0; i < points.size(); ++i) {
    // Points within a millimetre of the last kept one are dropped along with their gear flag, so
    // that no segment is too short to have a direction.
    if (!points_.empty() && glm::distance(points_.back(), points[i]) <= 1e-3f) continue;
    points_.push_back(points[i]);
    reverse_.push_back(i < reverse.size() && reverse[i]);
  }
  float total = 0;
  for (size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) total += glm::distance(points_[i - 1], points_[i]);
    along_.push_back(total);
  }
}

RoutePath RoutePath::Of(const LevelData& level) {
  std::vector<Vec2> points{{level.start.position.x, level.start.position.z}};
  std::vector<bool> reverse{false};
  for (const RouteLeg& leg : level.autopilot.legs)
    for (const engine::Vec3& w : leg.waypoints) {
      points.push_back({w.x, w.z});
      reverse.push_back(leg.gear == RouteGear::Reverse);
    }
  points.push_back({level.bay.position.x, level.bay.position.z});
  // The last stretch into the bay keeps the gear of the last waypoint, or forward if there is
  // none.
  reverse.push_back(reverse.back());
  return RoutePath(std::move(points), std::move(reverse));
}

float RoutePath::Progress(Vec2 p) const {
  float best = std::numeric_limits<float>::max(), at = 0;
  for (size_t i = 1; i < points_.size(); ++i) {
    const Vec2 a = points_[i - 1], ab = points_[i] - a;
    const float length2 = glm::dot(ab, ab);
    // Clamping keeps the nearest point on the segment itself, not on the line beyond its ends.
    const float t = length2 > 0 ? engine::Clamp01(glm::dot(p - a, ab) / length2) : 0;
    const float d = glm::distance(p, a + ab * t);
    if (d < best) {
      best = d;
      at = along_[i - 1] + t * (along_[i] - along_[i - 1]);
    }
  }
  return at;
}

Vec2 RoutePath::PointAt(float metres) const {
  if (points_.empty()) return {0, 0};
  for (size_t i = 1; i < points_.size(); ++i) {
    if (metres > along_[i]) continue;
    const float span = along_[i] - along_[i - 1];
    const float t = span > 0 ? engine::Clamp01((metres - along_[i - 1]) / span) : 0;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
  }
  return points_.back();
}

size_t RoutePath::SegmentAt(float metres) const {
  // At a corner the segment that starts there is chosen. The result is the index of a segment's
  // end point, so callers must rule out an empty path first.
  size_t i = 1;
  while (i + 1 < points_.size() && metres >= along_[i]) ++i;
  return i;
}

Vec2 RoutePath::DirectionAt(float metres) const {
  if (empty()) return {0, 1};
  const size_t i = SegmentAt(metres);
  return glm::normalize(points_[i] - points_[i - 1]);
}

bool RoutePath::ReverseAt(float metres) const { return !empty() && reverse_[SegmentAt(metres)]; }

// Seen from above with x to the right and z ahead, a turn to the right is clockwise.
float RoutePath::TurnTo(Vec2 heading, Vec2 from, Vec2 target) {
  const Vec2 to = target - from;
  if (glm::length(to) < 1e-4f || glm::length(heading) < 1e-4f) return 0;
  const float cross = heading.x * to.y - heading.y * to.x;  // > 0: to the left
  // Heading (0, 1) with the target at (1, 0) from the car gives cross -1 and dot 0, hence +90, a
  // right turn.
  return -std::atan2(cross, glm::dot(heading, to)) * engine::kRad2Deg;
}

// Differences wrap around: -170 is 10 degrees from 180 and gives arrow 2. On a tie the lower
// number stays, so 22.5 gives 0.
int RoutePath::ArrowFor(float degrees) {
  int best = 0;
  for (int a = 1; a < kArrowCount; ++a)
    if (std::abs(engine::DeltaAngle(kArrowTurns[a], degrees)) <
        std::abs(engine::DeltaAngle(kArrowTurns[best], degrees)))
      best = a;
  return best;
}

float RoutePath::ArrowTurn(int arrow) {
  return arrow >= 0 && arrow < kArrowCount ? kArrowTurns[arrow] : 0;
}

}  // namespace game
