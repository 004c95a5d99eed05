#pragma once
// A level's way from the start to the bay, on the ground: the autopilot route's waypoints
// from the start marker on, ending in the bay's middle. Given where a car is, it finds how far
// along the way the car has come, which way the way runs there and the point a little further
// on, which is where the car must head next.
#include <vector>

#include "content/level/LevelData.h"
#include "engine/core/MathUtil.h"

namespace game {

class RoutePath {
 public:
  static constexpr float kLookAhead = 10;  // metres along the way to the point headed for
  static constexpr float kBendReach = 20;  // metres along the way an arrow may speak of

  RoutePath() = default;
  // `reverse[i]`: the way to point i is driven backward (may be left empty: all forward).
  explicit RoutePath(std::vector<engine::Vec2> points, std::vector<bool> reverse = {});
  // The level's route (or, without one, straight from the start to the bay).
  static RoutePath Of(const LevelData& level);

  bool empty() const { return points_.size() < 2; }
  const std::vector<engine::Vec2>& points() const { return points_; }
  // Metres along the way of its point nearest to `p`.
  float Progress(engine::Vec2 p) const;
  // The point `metres` along the way (clamped to its ends).
  engine::Vec2 PointAt(float metres) const;
  // The way's direction (unit) at `metres` along it.
  engine::Vec2 DirectionAt(float metres) const;
  // Whether the car drives backward (in R) at `metres` along the way.
  bool ReverseAt(float metres) const;
  // Where a car at `p` heads next: kLookAhead further along the way than its nearest point.
  engine::Vec2 NextTarget(engine::Vec2 p) const { return PointAt(Progress(p) + kLookAhead); }

  // The turn, in degrees clockwise seen from above (positive: to the right), from `heading`
  // to the way from `from` toward `target`; both on the ground (x, z).
  static float TurnTo(engine::Vec2 heading, engine::Vec2 from, engine::Vec2 target);
  // The arrow picture (0 ahead, 1 right, 2 back, 3 left, 4 ahead-left, 5 ahead-right) nearest
  // to a turn of `degrees`, and the turn each picture stands for.
  static int ArrowFor(float degrees);
  static float ArrowTurn(int arrow);

 private:
  std::vector<engine::Vec2> points_;
  std::vector<float> along_;   // metres from the first point to each point
  std::vector<bool> reverse_;  // the way to each point is driven backward
  size_t SegmentAt(float metres) const;
};

}  // namespace game
