#pragma once
// Moves its object to a destination along the scene's NavArea: straight segments between
// waypoints at `speed`, turning its forward toward the way at `angularSpeed` about the
// vertical axis (it stays upright). It moves the object's transform every frame on the game
// clock, so a mover with a kinematic rigid body pushes what it meets.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine {

class NavArea;

class NavAgent : public Component {
 public:
  float speed = 3.5f;          // units per second
  float angularSpeed = 120;    // degrees per second
  float stoppingDistance = 0;  // stops this far before the destination
  bool isStopped = false;      // holds still, keeping the path
  NavArea* area = nullptr;     // null: the first NavArea of the scene

  // Plans the way from here; false (and no path) when the agent's object is not active.
  bool SetDestination(Vec3 target);
  void ResetPath();

  bool hasPath() const { return !corners_.empty(); }
  Vec3 destination() const { return destination_; }
  const std::vector<Vec3>& corners() const { return corners_; }  // what is left of the way
  float remainingDistance() const;

  void Update() override;

 private:
  void TurnToward(Vec3 direction, float dt);

  std::vector<Vec3> corners_;
  Vec3 destination_{0, 0, 0};
};

}  // namespace engine
