#include "content/ingame/WorldPhysics.h"

namespace game::world {

void Solid(engine::GameObject*, engine::Vec3, engine::Vec3) {}
void Trigger(engine::GameObject*, engine::Vec3, engine::Vec3) {}
void Kinematic(engine::GameObject*) {}

}  // namespace game::world
