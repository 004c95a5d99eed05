/*
 * Overwrites the shared ambient colour in Awake and puts the saved one back in OnDestroy.
 */
#include "content/props/LevelAmbient.h"

#include "engine/render/Light.h"

namespace game {

void LevelAmbient::Awake() {
  before_ = engine::Light::ambient;
  engine::Light::ambient = color;
}

void LevelAmbient::OnDestroy() { engine::Light::ambient = before_; }

}  // namespace game
