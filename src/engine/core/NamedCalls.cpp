/*
 * Matches method names against a component's table and keeps two process-wide records: unanswered
 * calls, which Forget empties, and names seen by FirstTime, which last for the whole run.
 */
#include "engine/core/NamedCalls.h"

#include <algorithm>
#include <set>

#include "engine/core/Component.h"

namespace engine {

namespace {
std::vector<std::string>& Missing() {
  static std::vector<std::string> missing;
  return missing;
}
}  // namespace

bool NamedCalls::Lists(const Component& component, std::string_view method) {
  const NamedMethods methods = component.namedMethods();
  return std::any_of(methods.begin(), methods.end(),
                     [method](const NamedMethod& m) { return m.name == method; });
}

void NamedCalls::NoteMissing(std::string_view receiver, std::string_view method) {
  std::string entry = std::string(receiver) + "." + std::string(method);
  // Objects that share a name also share an entry for the same method.
  if (std::find(Missing().begin(), Missing().end(), entry) == Missing().end())
    Missing().push_back(std::move(entry));
}

const std::vector<std::string>& NamedCalls::missing() { return Missing(); }

void NamedCalls::Forget() { Missing().clear(); }

bool NamedCalls::FirstTime(std::string_view name) {
  // second is true only when the name was newly inserted.
  static std::set<std::string, std::less<>> seen;
  return seen.emplace(name).second;
}

}  // namespace engine
