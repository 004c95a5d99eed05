/*
 * Starts the listed movers when a matching collider enters.
 */
#include "level/TriggerMoveAI.h"

#include "engine/physics/Collider.h"

namespace game {

void TriggerMoveAI::OnTriggerEnter(engine::Collider* other) {
  if (other) EnteredBy(other->gameObject()->name());
}

void TriggerMoveAI::EnteredBy(std::string_view colliderName) {
  // A substring match, so a name such as "colBodyFront" also counts; case matters.
  if (colliderName.find("colBody") == std::string_view::npos) return;
  for (engine::GameObject* o : objToMove)
    if (o) o->SendMessage("MoveNow", engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace game
