#pragma once
// A zombie that lies hidden under the ground until it smells the target, climbs out, stalks
// it and, close by, charges in bursts of energy with rests between them. The car (any of its
// colliders) or a tap bursts it into pieces and a puddle; five seconds later it lies hidden
// again somewhere in its spawn area. It never harms the car: its sphere is a trigger.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace game {

class zombie : public engine::Component {
 public:
  engine::GameObject* targetBrains = nullptr;  // set by the spawner
  engine::Vec3 spawnerPos{0, 0, 0};            // set by the spawner
  float spawnAreaSize = 20;                    // set by the spawner
  float smellDistance = 50;
  float exciteDistance = 10;
  std::string exploderObj;                  // set in the template
  std::string particlesEmitter, puddleObj;  // set by the spawner

  std::string behaviour = "hidden";  // "hidden", "climbOut", "idle", "stalking", "charge"
  float n = 0;                       // distance to the target, every frame
  float animSpeedGoal = 1;
  float energy = 0;  // charge time left (positive) or rest owed (negative)
  float waitF = 0;   // time left climbing out
  engine::Quat startRot{1, 0, 0, 0};
  engine::Rigidbody* rbody = nullptr;
  engine::Animator* anim = nullptr;
  engine::GameObject* animObj = nullptr;

  void explode(engine::Vec3 burstPoint);
  void reset();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnMouseDown() override;

  ENGINE_NAMED_METHODS(zombie, ENGINE_NAMED(zombie, reset))

 private:
  void Think(float dt);
  void WalkTowardsTarget(float dt);
  void Stand();
  void SetBodyAwake(bool awake);
  void LeavePuddle();
  void LeavePieces(engine::Vec3 burstPoint);
  engine::SphereCollider* sphere_ = nullptr;
};

// The car's colliders that burst a zombie.
bool IsCarCollider(const std::string& name);

}  // namespace game
