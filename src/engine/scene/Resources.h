#pragma once
// Object templates by name: a template is a function that builds an object tree and returns
// its root. Instantiate builds it inside a build scope, so its components wake together.
#include <functional>
#include <string>

#include "engine/core/MathUtil.h"

namespace engine {

class GameObject;

class Resources {
 public:
  using Template = std::function<GameObject*(GameObject* parent)>;

  static void Register(const std::string& name, Template make);
  static bool Has(const std::string& name);
  static void Unregister(const std::string& name);
  // nullptr (and a log line) when there is no such template.
  static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
  // Placed at `position` and turned by `rotation` from the rotation the template gives itself,
  // so the identity keeps that rotation (an effect made to point up still points up).
  static GameObject* Instantiate(const std::string& name, Vec3 position, Quat rotation,
                                 GameObject* parent = nullptr);
};

}  // namespace engine
