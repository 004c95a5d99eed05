// The way from the start to the bay that the direction arrow and the level check follow.
#include <gtest/gtest.h>

#include "content/level/RoutePath.h"

namespace {

using engine::Vec2;
using game::RoutePath;

// Straight on along z for 20 m, then right along x for 20 m (x is to the right of +z).
RoutePath Corner() { return RoutePath({{0, 0}, {0, 20}, {20, 20}}); }

TEST(RoutePath, FindsHowFarAlongACarIsAndWhereItHeadsNext) {
  const RoutePath way = Corner();
  EXPECT_NEAR(way.Progress({0.5f, 5}), 5, 1e-4f);
  EXPECT_NEAR(way.Progress({12, 21}), 32, 1e-4f);
  EXPECT_EQ(way.PointAt(25), (Vec2{5, 20}));
  EXPECT_EQ(way.PointAt(99), (Vec2{20, 20}));
  EXPECT_EQ(way.DirectionAt(3), (Vec2{0, 1}));
  EXPECT_EQ(way.DirectionAt(21), (Vec2{1, 0}));
  EXPECT_EQ(way.NextTarget({0, 15}), (Vec2{5, 20}));
}

TEST(RoutePath, TurnsAreClockwiseSeenFromAboveAndMapToTheArrowPictures) {
  const struct {
    Vec2 heading, target;
    float turn;
    int arrow;
  } cases[] = {
      {{0, 1}, {0, 5}, 0, 0},    {{0, 1}, {5, 0}, 90, 1},    {{0, 1}, {0, -5}, 180, 2},
      {{0, 1}, {-5, 0}, -90, 3}, {{0, 1}, {-5, 5}, -45, 4},  {{0, 1}, {5, 5}, 45, 5},
      {{1, 0}, {0, -5}, 90, 1},  {{0, 1}, {1, 5}, 11.3f, 0},
  };
  for (const auto& c : cases) {
    const float turn = RoutePath::TurnTo(c.heading, {0, 0}, c.target);
    EXPECT_NEAR(std::abs(engine::DeltaAngle(turn, c.turn)), 0, 0.1f)
        << c.target.x << " " << c.target.y;
    EXPECT_EQ(RoutePath::ArrowFor(turn), c.arrow) << c.target.x << " " << c.target.y;
  }
}

TEST(RoutePath, KnowsWhereTheWayIsDrivenBackward) {
  const RoutePath way({{0, 0}, {0, 10}, {0, 4}}, {false, false, true});
  EXPECT_FALSE(way.ReverseAt(5));
  EXPECT_TRUE(way.ReverseAt(13));
}

}  // namespace
