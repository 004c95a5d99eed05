#pragma once
// What the particle props share: each physics step they advance the particle systems of
// their object and its children by the step, without restarting them.
#include "engine/core/GameObject.h"

namespace game {

void AdvanceParticles(engine::GameObject* object, float seconds);

}  // namespace game
