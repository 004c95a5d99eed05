/*
 * Moves an object along its own forward direction, with fmod carrying any overshoot past the end
 * into the next lap.
 */
#include "content/menu/Cruise.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game::menu {

void Cruise::Update() {
  travelled_ = std::fmod(travelled_ + speed * engine::Time::deltaTime, length);
  engine::Transform& t = transform();
  t.SetLocalPosition(start + t.localRotation() * engine::Vec3{0, 0, travelled_});
}

}  // namespace game::menu
