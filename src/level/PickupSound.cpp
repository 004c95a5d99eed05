/*
 * Spawns a sound object from a template and moves it to the main camera; when no object comes
 * back, nothing happens.
 */
#include "level/PickupSound.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"

namespace game {

void PlayPickupSound(const std::string& templateName) {
  engine::GameObject* sound = engine::Resources::Instantiate(templateName);
  if (!sound) return;
  if (const engine::Camera* main = engine::Camera::main())
    sound->transform().SetPosition(main->transform().position());
}

}  // namespace game
