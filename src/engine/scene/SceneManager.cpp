/*
 * Finds scene builders by name and passes load requests on to the current engine. A build index is
 * first turned into a name, so both ways of loading share the check that the name is registered.
 * The build order is kept apart from the registry, and SetBuildOrder does not compare the two.
 */
#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
// Built on first use, so static initialisers elsewhere can register scenes in any order.
std::map<std::string, SceneManager::Builder>& Registry() {
  static std::map<std::string, SceneManager::Builder> registry;
  return registry;
}
std::vector<std::string>& BuildOrder() {
  static std::vector<std::string> order;
  return order;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
  Registry()[name] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) { return Registry().count(name) > 0; }

// The pointer leads into the registry: registering the name again changes the builder behind it.
const SceneManager::Builder* SceneManager::Get(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneManager::Names() {
  std::vector<std::string> names;
  // Sorted by name, as the map is, not in build order.
  for (const auto& [name, builder] : Registry()) names.push_back(name);
  return names;
}

void SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    Log::Line("there is no scene called " + name);
    return;
  }
  if (Engine* e = Engine::current()) e->RequestScene(name);
}

void SceneManager::SetBuildOrder(std::vector<std::string> names) {
  BuildOrder() = std::move(names);
}

void SceneManager::LoadScene(int buildIndex) {
  const auto& order = BuildOrder();
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= order.size()) {
    Log::Line("there is no scene with build index " + std::to_string(buildIndex));
    return;
  }
  LoadScene(order[static_cast<size_t>(buildIndex)]);
}

std::string SceneManager::GetActiveSceneName() {
  return Engine::current() ? Engine::current()->activeSceneName() : std::string();
}

}  // namespace engine
