/*
 * Turns a scene object into a path of names and indexes and finds an object again from such a
 * path. PathOf climbs from the object to its root, and FindByPath walks down from the scene's
 * roots. Both number namesakes through Siblings, so its order and its skipping of destroyed
 * objects must stay the same for the two to agree.
 */
#include "replay/ObjectPath.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

using engine::GameObject;

namespace {

// The objects beside `object`: its parent's children, or the scene's roots.
std::vector<GameObject*> Siblings(const engine::Engine* engine, const GameObject* parent) {
  std::vector<GameObject*> out;
  if (parent) {
    for (engine::Transform* child : parent->transform().children())
      if (!child->gameObject()->destroyed()) out.push_back(child->gameObject());
  } else if (engine) {
    for (const auto& o : engine->objects())
      if (!o->destroyed() && !o->parent()) out.push_back(o.get());
  }
  return out;
}

}  // namespace

ObjectPath PathOf(const GameObject& object) {
  ObjectPath path;
  const engine::Engine* engine = engine::Engine::current();
  for (const GameObject* at = &object; at; at = at->parent()) {
    // Counts the namesakes ahead of this object: the third "Crate" under one parent gets index 2,
    // shown by Describe as "Crate#2".
    uint32_t index = 0;
    for (const GameObject* sibling : Siblings(engine, at->parent())) {
      if (sibling == at) break;
      if (sibling->name() == at->name()) ++index;
    }
    path.steps.push_back({at->name(), index});
  }
  std::reverse(path.steps.begin(), path.steps.end());
  return path;
}

GameObject* FindByPath(const engine::Engine& engine, const ObjectPath& path) {
  // Null stands for the scene's roots in the first round; an empty path therefore finds nothing.
  GameObject* at = nullptr;
  for (const ObjectPath::Step& step : path.steps) {
    GameObject* found = nullptr;
    uint32_t index = 0;
    for (GameObject* sibling : Siblings(&engine, at)) {
      if (sibling->name() != step.name) continue;
      if (index++ == step.index) {
        found = sibling;
        break;
      }
    }
    if (!found) return nullptr;
    at = found;
  }
  return at;
}

std::string Describe(const ObjectPath& path) {
  std::string text;
  for (const ObjectPath::Step& step : path.steps) {
    if (!text.empty()) text += '/';
    text += step.name;
    if (step.index > 0) text += "#" + std::to_string(step.index);
  }
  return text;
}

}  // namespace game
