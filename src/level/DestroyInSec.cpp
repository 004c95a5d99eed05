/*
 * Schedules the removal in Awake, so no caller has to.
 */
#include "level/DestroyInSec.h"

#include "engine/core/Engine.h"

namespace game {

void DestroyInSec::Awake() { engine::Destroy(gameObject(), 2); }

}  // namespace game
