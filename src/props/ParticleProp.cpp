/*
 * Simulates each particle system found on the object or below it; the object must not be null.
 */
#include "props/ParticleProp.h"

#include "engine/render/ParticleSystem.h"

namespace game {

void AdvanceParticles(engine::GameObject* object, float seconds) {
  for (engine::ParticleSystem* p : object->GetComponentsInChildren<engine::ParticleSystem>())
    p->Simulate(seconds, false, false);
}

}  // namespace game
