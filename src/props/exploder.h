#pragma once
// A breakable object (also each lucky box): its direct children are its pieces. When it
// bursts, the pieces become loose rigid bodies pushed apart by an explosion force; a few
// seconds later they come to rest, shrink or leave the view and are removed, and the object
// removes itself when none is left.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class exploder : public engine::Component {
 public:
  // Scene settings.
  float debrisForce = 1;
  float debrisForceRadius = 3;
  std::string particlesEmitter;  // object template of the burst effect, optional
  engine::Vec3 particleEmitterOffset{0, 1, 0};
  float waitBeforeCleanup = 5;
  bool deleteOutOfViewDebris = true;
  bool shrinkDebris = true;
  bool shrinkWhileMoving = false;
  int rewardNo = 0;

  // Run-time state.
  std::vector<engine::GameObject*> debrisList;
  bool hit = false;
  bool cleanup = false;
  engine::GameObject* particlesEmitterObj = nullptr;
  bool isExplode = false;

  void explode(engine::Vec3 burstPoint);
  void ExplodeNow();
  void startCleanup() { cleanup = true; }

  void Awake() override;
  void Update() override;
  void OnMouseDown() override;

  ENGINE_NAMED_METHODS(exploder, ENGINE_NAMED(exploder, ExplodeNow),
                       ENGINE_NAMED(exploder, startCleanup))

 private:
  void BreakOpen();
};

}  // namespace game
