#pragma once
// A breakable object (also each lucky box): its direct children are its pieces. When it
// bursts, the pieces become loose rigid bodies pushed apart by an explosion force; a few
// seconds later those at rest shrink away and those out of view are removed, and the object
// removes itself when no piece is left. It bursts once: on a contact, when a collider enters
// it, when it is tapped (a lucky box then shows its reward) or on ExplodeNow.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"

namespace engine {
struct PhysicMaterial;
class ParticleSystem;
}  // namespace engine

namespace game {

class exploder : public engine::Component {
 public:
  // Scene settings.
  std::shared_ptr<engine::PhysicMaterial> physicsMat;  // of the pieces' colliders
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
  engine::ObjectHandle particlesEmitterObj;  // the effect may go before us
  engine::ParticleSystem* particles = nullptr;
  bool isExplode = false;

  void explode(engine::Vec3 burstPoint);
  void ExplodeNow();
  void startCleanup() { cleanup = true; }
  // A lucky box has a number of 1 to 3; every other breakable object has 0.
  bool IsLuckyBox() const { return rewardNo >= 1 && rewardNo <= 3; }

  void Awake() override;
  void Update() override;
  void OnMouseDown() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;

  ENGINE_NAMED_METHODS(exploder, ENGINE_NAMED(exploder, ExplodeNow),
                       ENGINE_NAMED(exploder, startCleanup))

 private:
  void MakePiece(engine::GameObject* piece);
  void Burst(engine::GameObject* piece, engine::Vec3 burstPoint);
  // One cleanup step for a piece; true when the piece is gone.
  bool Clean(engine::GameObject* piece, float dt);
  void PlayBreakSound();
  void RemoveSelf();
};

}  // namespace game
