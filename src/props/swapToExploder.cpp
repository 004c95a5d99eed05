/*
 * Puts the breakable copy at the prop's own position and rotation, bursts it from the midpoint
 * between the prop and what entered, then destroys the prop.
 */
#include "props/swapToExploder.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "props/exploder.h"

namespace game {

void swapToExploder::OnTriggerEnter(engine::Collider* other) {
  if (!other || swapped_) return;
  swapped_ = true;
  const engine::Vec3 at = transform().position();
  const engine::Vec3 burstPoint = (other->transform().position() + at) * 0.5f;
  if (engine::GameObject* copy =
          engine::Resources::Instantiate(exploderObj, at, transform().rotation())) {
    if (auto* breakable = copy->GetComponent<exploder>()) breakable->explode(burstPoint);
  }
  // The prop goes even when no copy could be made.
  engine::Destroy(gameObject());
}

}  // namespace game
