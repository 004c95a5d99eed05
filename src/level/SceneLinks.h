#pragma once
// Null-safe helpers for the scene references of the level components. A reference the scene
// left empty, or a list too short for a number, turns the call into a no-op for the player,
// and is written down (Missing) with the place in the code that asked: the test that builds
// every level checks that the scene builders left none of them empty.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CalledFrom.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game::links {

// "file:line" of every use of an empty reference since the last Forget, each once.
inline std::vector<std::string>& Missing() {
  static std::vector<std::string> missing;
  return missing;
}
inline void Forget() { Missing().clear(); }

using engine::CalledFrom;

inline void NoteMissing(const CalledFrom& where) {
  std::string at = where.Place();
  for (const std::string& m : Missing())
    if (m == at) return;
  Missing().push_back(std::move(at));
}

inline void SetActive(engine::GameObject* o, bool active,
                      const CalledFrom where = ENGINE_CALLED_FROM) {
  if (o)
    o->SetActive(active);
  else
    NoteMissing(where);
}

template <class T>
T* Entry(const std::vector<T*>& list, int index, const CalledFrom where = ENGINE_CALLED_FROM) {
  T* entry = index >= 0 && static_cast<size_t>(index) < list.size() ? list[index] : nullptr;
  if (!entry) NoteMissing(where);
  return entry;
}

// A local slide of a panel to x and/or y over `seconds`, easing "bounce" (which eases out).
inline void Slide(engine::GameObject* o, std::optional<float> x, std::optional<float> y,
                  float seconds, const CalledFrom where = ENGINE_CALLED_FROM) {
  if (!o) NoteMissing(where);
  engine::TweenArgs args;
  args.x = x;
  args.y = y;
  engine::tween::MoveTo(o, std::move(args.Over(seconds).Easing("bounce").Local()));
}

}  // namespace game::links
