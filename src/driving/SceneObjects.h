#pragma once
// Whether an object the game holds a pointer to is still in the scene: props and sound
// objects remove themselves, so a kept pointer may outlive its object.
#include <memory>

#include "engine/core/Engine.h"

namespace game {

inline bool IsAlive(const engine::GameObject* object) {
  engine::Engine* e = engine::Engine::current();
  if (!object || !e) return false;
  for (const auto& o : e->objects())
    if (o.get() == object) return !o->destroyed();
  return false;
}

}  // namespace game
