#include "level/TriggerMoveAI.h"

namespace game {

void TriggerMoveAI::EnteredBy(std::string_view colliderName) {
  if (colliderName.find("colBody") == std::string_view::npos) return;
  for (engine::GameObject* o : objToMove)
    if (o) o->SendMessage("MoveNow", engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace game
