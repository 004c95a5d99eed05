/*
 * Builds the settings of a tween and works out its end point. The static makers fill in a target
 * on top of the defaults, the setters return the same object so calls can be chained, and Resolve
 * is used once the starting value is known.
 */
#include "engine/tween/TweenArgs.h"

#include <utility>

namespace engine {

TweenArgs TweenArgs::Position(Vec3 p) {
  TweenArgs a;
  a.SetVec(p);
  return a;
}

// Scales and angles use the same x, y and z as positions; the tween's kind gives them their
// meaning.
TweenArgs TweenArgs::Scale(Vec3 s) { return Position(s); }
TweenArgs TweenArgs::Angles(Vec3 degrees) { return Position(degrees); }

TweenArgs TweenArgs::Rotation(Quat q) {
  TweenArgs a;
  a.rotation = q;
  return a;
}

TweenArgs& TweenArgs::Over(float seconds) {
  time = seconds;
  return *this;
}

TweenArgs& TweenArgs::After(float seconds) {
  delay = seconds;
  return *this;
}

TweenArgs& TweenArgs::Easing(std::string name) {
  easetype = std::move(name);
  return *this;
}

TweenArgs& TweenArgs::Local(bool local) {
  isLocal = local;
  return *this;
}

TweenArgs& TweenArgs::OnComplete(std::string method, GameObject* target) {
  oncomplete = std::move(method);
  oncompletetarget = target;
  return *this;
}

TweenArgs& TweenArgs::Then(std::function<void()> call) {
  onComplete = std::move(call);
  return *this;
}

void TweenArgs::SetVec(Vec3 v) {
  x = v.x;
  y = v.y;
  z = v.z;
}

Vec3 TweenArgs::Resolve(Vec3 current) const {
  // With only y set to 2, a current value of (5, 1, 3) gives (5, 2, 3).
  return {x.value_or(current.x), y.value_or(current.y), z.value_or(current.z)};
}

}  // namespace engine
