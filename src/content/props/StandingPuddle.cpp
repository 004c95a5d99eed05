/*
 * Gives its trail material to a wheel entering the trigger; other colliders are ignored.
 */
#include "content/props/StandingPuddle.h"

#include "driving/wheel.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void StandingPuddle::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  if (auto* w = other->gameObject()->GetComponent<wheel>()) w->createTrailRenderer(tireTrailMat);
}

}  // namespace game
