#pragma once
// Names a scene object so that a replay finds the same object its run tapped: the names from
// its root object down, each with its place among the siblings of the same name. The level
// builds and spawns the same objects in the same order every time, so the path of an object
// in the run is the path of the same object in the replay, whatever else (a ghost, the
// replay's own overlay) lives beside them.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

struct ObjectPath {
  struct Step {
    std::string name;
    uint32_t index = 0;  // among the siblings of that name, in their order
    bool operator==(const Step&) const = default;
  };
  std::vector<Step> steps;  // from the root down
  bool operator==(const ObjectPath&) const = default;
};

ObjectPath PathOf(const engine::GameObject& object);
// The object at the path in the engine's scene, or null when there is none.
engine::GameObject* FindByPath(const engine::Engine& engine, const ObjectPath& path);
// "Level3/Crate#2", for messages.
std::string Describe(const ObjectPath& path);

}  // namespace game
