/*
 * Passes the object and the step's delta time on to AdvanceParticles.
 */
#include "props/snowFlakes.h"

#include "engine/core/Time.h"
#include "props/ParticleProp.h"

namespace game {

void snowFlakes::FixedUpdate() { AdvanceParticles(gameObject(), engine::Time::deltaTime); }

}  // namespace game
