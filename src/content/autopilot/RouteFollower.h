#pragma once
// Drives one leg of an autopilot route: pure pursuit along the leg's waypoints in its gear,
// with a speed that eases to a stop at the last waypoint, and a look at the traffic so the
// car stands while a moving car or pedestrian would cross its way. It only computes the
// inputs (steering and accelerator, as a player would give them); the Autopilot component
// feeds them to the car.
#include <vector>

#include "content/level/LevelData.h"
#include "engine/core/MathUtil.h"

namespace game {

// The car as the pilot sees it now.
struct PilotState {
  engine::Vec2 position{0, 0};  // x, z of the car's physical body
  float yaw = 0;                // degrees, where the nose points
  float speed = 0;              // along the nose, m/s (negative while rolling backwards)
};

// What the pilot knows of the car it drives.
struct PilotCar {
  float steering = 70;  // the car's steering factor
  float horsepower = 220;
  float friction = 0.6f;          // tyre on ground, as the physics combines them
  float mass = 110;               // both rigid bodies
  engine::Vec2 half{1.1f, 2.2f};  // half width and half length of its footprint
};

// A moving car or pedestrian.
struct PilotTraffic {
  engine::Vec2 position{0, 0};
  engine::Vec2 velocity{0, 0};
  engine::Vec2 half{1, 2};
  float yaw = 0;
};

struct PilotCommand {
  float steer = 0;        // -1 … 1, as the axis "Horizontal"
  float throttle = 0;     // 0 … 1, as the axis "Vertical"
  bool arrived = false;   // the leg's end is reached; stop before the next one
  bool yielding = false;  // standing for traffic
};

class RouteFollower {
 public:
  RouteFollower(const RouteLeg& leg, engine::Vec2 from, PilotCar car);

  PilotCommand Step(const PilotState& state, float dt, const std::vector<PilotTraffic>& traffic);

  // Metres of the leg still ahead of the car (negative once past its end).
  float remaining() const { return remaining_; }
  bool reverse() const { return reverse_; }

 private:
  struct Progress {
    size_t segment;
    float t;
  };
  Progress Project(engine::Vec2 p);
  float Remaining(Progress at, engine::Vec2 p) const;
  // The point `distance` metres further along the leg (past its end, along its last stretch).
  engine::Vec2 Ahead(Progress at, float distance) const;
  bool WouldMeet(const PilotState& state, Progress at,
                 const std::vector<PilotTraffic>& traffic) const;
  float Steer(const PilotState& state, Progress at) const;
  float Throttle(const PilotState& state, float dt);

  std::vector<engine::Vec2> points_;
  PilotCar car_;
  bool reverse_;
  float cruise_;
  size_t segment_ = 0;
  float remaining_ = 0;
  float integral_ = 0;
  float wantedSpeed_ = 0;
};

// Heading of a direction on the ground in the game's degrees (+z is 0, +x is 90).
float HeadingOf(engine::Vec2 direction);

}  // namespace game
