/*
 * Reduces the trigger calls of many colliders to one arrival and one departure: inside_ lists the
 * colliders in the zone, and isStay lets each change act only once.
 */
#include "driving/ButtonController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"

namespace game {

void ButtonController::OnTriggerStay(engine::Collider* other) {
  if (other && std::find(inside_.begin(), inside_.end(), other) == inside_.end())
    inside_.push_back(other);
  if (isStay) return;
  isStay = true;
  if (messageTo)
    messageTo->SendMessage("AnimateIn", engine::SendMessageOptions::DontRequireReceiver);
  Sound("ButtonIn");
}

void ButtonController::OnTriggerExit(engine::Collider* other) {
  std::erase(inside_, other);
  if (!inside_.empty() || !isStay) return;
  isStay = false;
  if (messageTo)
    messageTo->SendMessage("AnimateOut", engine::SendMessageOptions::DontRequireReceiver);
  Sound("ButtonOut");
}

void ButtonController::Sound(const char* templateName) {
  // A new sound cuts off the one still playing; when the template does not exist, the handle is
  // left empty.
  if (engine::GameObject* playing = soundObj.get()) engine::Destroy(playing);
  soundObj =
      engine::Resources::Has(templateName) ? engine::Resources::Instantiate(templateName) : nullptr;
}

}  // namespace game
