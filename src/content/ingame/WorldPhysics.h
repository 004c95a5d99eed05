#pragma once
// The physical side of the world's objects: solid boxes, trigger zones, and the movers'
// kinematic bodies.
#include "engine/core/GameObject.h"

namespace game::world {

// A box collider of `size` centred `centre` above the object's origin, in the object's space
// before its scale (a scaled block passes its unit size).
void Solid(engine::GameObject* o, engine::Vec3 size, engine::Vec3 centre = {0, 0, 0});
void Trigger(engine::GameObject* o, engine::Vec3 size, engine::Vec3 centre = {0, 0, 0});
// A body that moves only where it is put (traffic), pushing what it meets.
void Kinematic(engine::GameObject* o);

}  // namespace game::world
