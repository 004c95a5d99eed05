#pragma once
// The menu's panel tweens: local coordinates and the easing name "bounce", which is not one
// of the tween curves, so they run the default ease-out exponential.
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game::panel {

inline engine::TweenArgs Args(float time, float delay) {
  engine::TweenArgs a;
  a.time = time;
  a.delay = delay;
  a.easetype = "bounce";
  a.isLocal = true;
  return a;
}

inline void MoveX(engine::GameObject* o, float x, float time, float delay = 0) {
  engine::TweenArgs a = Args(time, delay);
  a.x = x;
  engine::tween::MoveTo(o, std::move(a));
}

inline void MoveY(engine::GameObject* o, float y, float time, float delay = 0) {
  engine::TweenArgs a = Args(time, delay);
  a.y = y;
  engine::tween::MoveTo(o, std::move(a));
}

// Scales x and y; z stays.
inline void ScaleXY(engine::GameObject* o, float s, float time, float delay = 0) {
  engine::TweenArgs a = Args(time, delay);
  a.x = s;
  a.y = s;
  engine::tween::ScaleTo(o, std::move(a));
}

inline void SetActive(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace game::panel
