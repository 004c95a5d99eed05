/*
 * Adds speed times frame time to the local y angle on each update, wrapped to stay below 360.
 */
#include "content/menu/Turntable.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game::menu {

void Turntable::Update() {
  engine::Transform& t = transform();
  engine::Vec3 e = t.localEulerAngles();
  e.y = std::fmod(e.y + degreesPerSecond * engine::Time::deltaTime, 360.0f);
  t.SetLocalEulerAngles(e);
}

}  // namespace game::menu
