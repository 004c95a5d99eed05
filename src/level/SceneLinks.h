#pragma once
// Small null-safe helpers for the scene references of the level components: a reference the
// scene left empty, or a list too short for a number, turns the call into a no-op.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game::links {

inline void SetActive(engine::GameObject* o, bool active) {
  if (o) o->SetActive(active);
}

template <class T>
T* Entry(const std::vector<T*>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[index] : nullptr;
}

// A local slide of a panel to x and/or y over `seconds`, easing "bounce" (which eases out).
inline void Slide(engine::GameObject* o, std::optional<float> x, std::optional<float> y,
                  float seconds) {
  engine::TweenArgs args;
  args.x = x;
  args.y = y;
  engine::tween::MoveTo(o, std::move(args.Over(seconds).Easing("bounce").Local()));
}

}  // namespace game::links
