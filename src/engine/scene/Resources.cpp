#include "engine/scene/Resources.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
std::map<std::string, Resources::Template>& Templates() {
  static std::map<std::string, Resources::Template> templates;
  return templates;
}
}  // namespace

void Resources::Register(const std::string& name, Template make) {
  Templates()[name] = std::move(make);
}

void Resources::Unregister(const std::string& name) { Templates().erase(name); }

bool Resources::Has(const std::string& name) { return Templates().count(name) > 0; }

GameObject* Resources::Instantiate(const std::string& name, GameObject* parent) {
  auto it = Templates().find(name);
  if (it == Templates().end() || !Engine::current()) {
    Log::Line("there is no template called " + name);
    return nullptr;
  }
  Engine::BuildScope scope(*Engine::current());
  return it->second(parent);
}

GameObject* Resources::Instantiate(const std::string& name, Vec3 position, Quat rotation,
                                   GameObject* parent) {
  if (!Engine::current()) return nullptr;
  // Placed before the template's components wake, as if it had been built there.
  Engine::BuildScope scope(*Engine::current());
  GameObject* root = Instantiate(name, parent);
  // The rotation turns the template as it was made: the identity keeps its own rotation.
  if (root)
    root->transform().SetPositionAndRotation(position, rotation * root->transform().rotation());
  return root;
}

}  // namespace engine
