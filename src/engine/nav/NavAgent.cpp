/*
 * Follows a list of corners: SetDestination fills it from a NavArea, or with the target alone when
 * there is none, and Update drops each corner as it is reached. An empty list means there is no
 * path, for Update, hasPath and remainingDistance alike.
 */
#include "engine/nav/NavAgent.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/nav/NavArea.h"

namespace engine {

bool NavAgent::SetDestination(Vec3 target) {
  if (!gameObject()->activeInHierarchy()) return false;
  destination_ = target;
  const NavArea* nav = area ? area : FindObjectOfType<NavArea>();
  const Vec3 from = transform().position();
  corners_ = nav ? nav->FindPath(from, target) : std::vector<Vec3>{target};
  return true;
}

void NavAgent::ResetPath() { corners_.clear(); }

float NavAgent::remainingDistance() const {
  if (corners_.empty()) return 0;
  float total = glm::distance(transform().position(), corners_.front());
  for (size_t i = 1; i < corners_.size(); ++i) total += glm::distance(corners_[i - 1], corners_[i]);
  return total;
}

void NavAgent::Update() {
  if (isStopped || corners_.empty()) return;
  const float dt = Time::deltaTime;
  float budget = speed * dt;
  Vec3 at = transform().position();
  Vec3 heading{0, 0, 0};
  // The budget carries over corners: at speed 10 and dt 0.1 it is 1, so a corner 0.4 away is
  // passed and 0.6 is left for the next segment.
  while (!corners_.empty() && budget > 0) {
    // Applies to the last corner alone, so the agent does not stop short at bends on the way.
    if (corners_.size() == 1 && glm::distance(at, corners_.front()) <= stoppingDistance) {
      corners_.clear();
      break;
    }
    const Vec3 toCorner = corners_.front() - at;
    const float length = glm::length(toCorner);
    // Skipped for a corner underfoot, which would divide by nearly zero; the earlier heading
    // stays.
    if (length > 1e-5f) heading = toCorner / length;
    if (length <= budget) {
      at = corners_.front();
      budget -= length;
      corners_.erase(corners_.begin());
    } else {
      at += heading * budget;
      budget = 0;
    }
  }
  transform().SetPosition(at);
  TurnToward(heading, dt);
}

void NavAgent::TurnToward(Vec3 direction, float dt) {
  direction.y = 0;
  if (glm::length(direction) < 1e-5f) return;
  const float current = transform().eulerAngles().y;
  // Yaw runs from +z toward +x, hence x before z: direction (1, 0, 0) gives 90 degrees.
  const float goal = std::atan2(direction.x, direction.z) * kRad2Deg;
  const float delta = DeltaAngle(current, goal);
  const float step = angularSpeed * dt;
  // Takes exactly delta once it fits in the step, so the turn ends on the goal instead of swinging
  // around it.
  const float turn = std::abs(delta) <= step ? delta : (delta > 0 ? step : -step);
  transform().SetRotation(AngleAxis(current + turn, kUp));
}

}  // namespace engine
