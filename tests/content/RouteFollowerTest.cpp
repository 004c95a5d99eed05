// The route follower against a stand-in for the car's driving model: drive force 8 × hp ×
// throttle, sliding friction, yaw of 2 × steering × input degrees a second capped at 20 × speed.
#include <gtest/gtest.h>

#include <cmath>

#include "content/autopilot/RouteFollower.h"
#include "content/level/Footprint.h"

using engine::Vec2;
using engine::Vec3;
using game::PilotCar;
using game::PilotState;
using game::PilotTraffic;
using game::RouteFollower;
using game::RouteGear;
using game::RouteLeg;

namespace {

constexpr float kStep = 0.02f;

// Closes the loop for the tests: the follower reads the state, its command goes into Drive, and
// Drive changes the state for the next step.
struct StandInCar {
  PilotCar car;
  PilotState state;
  float inputX = 0;

  // The throttle carries no direction; gear is 1 for forward and -1 for reverse and gives the
  // drive force its sign.
  void Drive(float steer, float throttle, int gear) {
    const float t = car.steering * 0.2f * kStep;
    // Eased twice a step, so the steering lags behind the command and the follower has to cope
    // with the delay.
    inputX = engine::SmoothStep(inputX, steer, t);
    inputX = engine::SmoothStep(inputX, steer, t);
    const float drive = 8 * car.horsepower * throttle * gear;
    const float friction = car.friction * (car.mass * 9.81f + 100 * std::abs(state.speed));
    float& v = state.speed;
    // A standing car stays put until the drive force is greater than friction.
    if (std::abs(v) < 1e-3f && std::abs(drive) <= friction) {
      v = 0;
    } else {
      // Friction works against the motion, or against the drive force when the car is just setting
      // off.
      const float direction = std::abs(v) > 1e-3f ? v : drive;
      const float next = v + (drive - std::copysign(friction, direction)) / car.mass * kStep;
      // When friction alone would carry the speed past zero, the car stops instead of being pushed
      // the other way.
      v = (v != 0 && next * v < 0 && std::abs(drive) <= friction) ? 0 : next;
    }
    // Limits the turn by speed, so a standing car cannot turn. At speed 1 the cap is 0.2, which
    // gives 0.4 degrees a step, or 20 degrees a second.
    const float cap = std::abs(v * 0.2f);
    float s = std::clamp(inputX * kStep * car.steering, -cap, cap);
    // In reverse the same steering turns the car the other way.
    if (v < 0) s = -s;
    state.yaw += 2 * s;
    // Yaw 0 faces along +y of the plane and 90 along +x, so a positive turn goes to the right.
    const float a = state.yaw * engine::kDeg2Rad;
    state.position += Vec2(std::sin(a), std::cos(a)) * v * kStep;
  }
};

// Routes are written as flat points; the second coordinate becomes z and the height is zero.
RouteLeg Leg(RouteGear gear, float speed, std::vector<Vec2> points) {
  RouteLeg leg;
  leg.gear = gear;
  leg.speed = speed;
  for (Vec2 p : points) leg.waypoints.push_back(Vec3(p.x, 0, p.y));
  return leg;
}

// Points along a quarter circle from `from` (heading `heading`) turning by `turn` degrees.
std::vector<Vec2> Arc(Vec2 from, float heading, float turn, float radius) {
  std::vector<Vec2> points;
  const float side = turn > 0 ? 1.0f : -1.0f;
  const float h0 = heading * engine::kDeg2Rad;
  const Vec2 right0{std::cos(h0), -std::sin(h0)};
  // The centre lies one radius to the side the car turns towards, right for a positive turn.
  const Vec2 centre = from + right0 * radius * side;
  // Starts at 1 to leave out the starting point, which Join's first part already holds. A repeated
  // point would give Off a piece of no length to divide by.
  for (int i = 1; i <= 12; ++i) {
    const float h = (heading + turn * i / 12.0f) * engine::kDeg2Rad;
    // From (0, 8) with heading 0, turn 90 and radius 6, the centre is (6, 8) and the last point
    // (6, 14).
    points.push_back(centre - Vec2(std::cos(h), -std::sin(h)) * radius * side);
  }
  return points;
}

// Distance from p to the polyline.
float Off(Vec2 p, const std::vector<Vec2>& line) {
  float best = 1e9f;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const Vec2 a = line[i], ab = line[i + 1] - a;
    // Clamped so that a point beyond either end is measured to that end and not to the endless
    // line.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    best = std::min(best, glm::distance(p, a + ab * t));
  }
  return best;
}

struct RouteCase {
  const char* what;
  float yaw;
  RouteLeg leg;
  float horsepower;
};

class FollowsTheRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(FollowsTheRoute, EndsAtItsLastWaypointWithoutStrayingFromIt) {
  const RouteCase& c = GetParam();
  StandInCar car;
  car.car.horsepower = c.horsepower;
  car.state.yaw = c.yaw;
  RouteFollower follower(c.leg, car.state.position, car.car);
  // The car's starting place begins the line, so the way to the first waypoint is measured as
  // well.
  std::vector<Vec2> line{car.state.position};
  for (const Vec3& w : c.leg.waypoints) line.push_back({w.x, w.z});
  float worst = 0;
  bool arrived = false;
  // Gives up after 60 simulated seconds, which is 3000 steps, so a follower that never arrives
  // fails instead of hanging.
  for (int step = 0; step < 60 / kStep && !arrived; ++step) {
    const auto command = follower.Step(car.state, kStep, {});
    arrived = command.arrived;
    car.Drive(command.steer, command.throttle, c.leg.gear == RouteGear::Drive ? 1 : -1);
    worst = std::max(worst, Off(car.state.position, line));
  }
  // Two seconds without throttle, so the end distance below includes how far the car rolls after
  // arriving.
  for (int step = 0; step < 100; ++step) car.Drive(0, 0, 1);  // roll to a stop
  ASSERT_TRUE(arrived);
  EXPECT_LT(glm::distance(car.state.position, line.back()), 0.4f);
  EXPECT_LT(worst, 0.45f);
}

std::vector<Vec2> Join(std::vector<Vec2> a, const std::vector<Vec2>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Routes, FollowsTheRoute,
    ::testing::Values(RouteCase{"straight", 0, Leg(RouteGear::Drive, 4, {{0, 10}, {0, 20}}), 220},
                      RouteCase{"strong car", 0, Leg(RouteGear::Drive, 4, {{0, 10}, {0, 20}}), 500},
                      RouteCase{"right turn", 0,
                                Leg(RouteGear::Drive, 3.5,
                                    Join(Join({{0, 8}}, Arc({0, 8}, 0, 90, 6)), {{12, 14}})),
                                220},
                      RouteCase{"backing round a corner", 90,
                                Leg(RouteGear::Reverse, 1.8,
                                    Join(Join({{-4, 0}}, Arc({-4, 0}, -90, 90, 6)), {{-10, 10}})),
                                220}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names.
      std::string name = info.param.what;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(RouteFollower, StandsWhileACrossingCarPassesAndThenGoesOn) {
  StandInCar car;
  RouteFollower follower(Leg(RouteGear::Drive, 4, {{0, 30}}), car.state.position, car.car);
  // It moves at 5 from x = -20, so its centre reaches the car's path at x = 0 after 4 seconds.
  PilotTraffic crossing{{-20, 12}, {5, 0}, {2.2f, 1}, 0};  // long side across the road
  bool yielded = false, arrived = false;
  for (int step = 0; step < 30 / kStep && !arrived; ++step) {
    const auto command = follower.Step(car.state, kStep, {crossing});
    // Kept once set, because the follower stops yielding when the way is clear again.
    yielded |= command.yielding;
    arrived = command.arrived;
    car.Drive(command.steer, command.throttle, 1);
    crossing.position += crossing.velocity * kStep;
    // Both cars have moved by now, so the overlap is tested at the same moment for each.
    const game::Footprint mine{car.state.position, car.car.half, car.state.yaw};
    ASSERT_FALSE(mine.Overlaps({crossing.position, crossing.half, crossing.yaw}))
        << "met the crossing car at step " << step;
  }
  EXPECT_TRUE(yielded);
  EXPECT_TRUE(arrived);
}

TEST(RouteFollower, ALegWithoutDistanceArrivesAtOnce) {
  // The only waypoint is 0.05 from the start, so the first step must report arrival without any
  // driving.
  RouteFollower follower(Leg(RouteGear::Drive, 3, {{0, 0.05f}}), {0, 0}, PilotCar{});
  EXPECT_TRUE(follower.Step(PilotState{}, kStep, {}).arrived);
}

}  // namespace
