/*
 * Sums unscaled frame time, so a zero time scale does not hold up the removal.
 */
#include "content/RemoveAfter.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace game {

void RemoveAfter::Update() {
  elapsed_ += engine::Time::unscaledDeltaTime;
  if (elapsed_ >= seconds) engine::Destroy(gameObject());
}

}  // namespace game
