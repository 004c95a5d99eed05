#pragma once
// What a tween should do: the target (per axis), how long, how it eases and whom it tells
// when it is done. Reads well either way:
//   tween::MoveTo(car, {.y = 2.0f, .time = 0.5f, .easetype = "easeInCirc"});
//   tween::ScaleTo(star, TweenArgs::Scale({0, 0, 0}).Over(0.3f).OnComplete("Hide"));
#include <functional>
#include <optional>
#include <string>

#include "engine/core/MathUtil.h"

namespace engine {

class GameObject;

enum class TweenKind { Move, Rotate, Scale, Value };

struct TweenArgs {
  // Target per axis: position, scale, or Euler angles in degrees. A missing axis keeps the
  // value it has when the tween starts (after its delay).
  std::optional<float> x{}, y{}, z{};
  std::optional<Quat> rotation{};  // rotate tweens: a quaternion target instead of x, y, z
  float time = 1;                  // seconds of game time
  float delay = 0;
  std::string easetype = "easeOutExpo";
  bool isLocal = false;      // move and rotate: under the parent instead of in the world
  std::string oncomplete{};  // sent by name when the tween ends...
  GameObject* oncompletetarget = nullptr;  // ...to this object (default: the tweened one)
  std::function<void()> onComplete{};

  static TweenArgs Position(Vec3 p);
  static TweenArgs Scale(Vec3 s);
  static TweenArgs Angles(Vec3 degrees);
  static TweenArgs Rotation(Quat q);

  // Chainable settings.
  TweenArgs& Over(float seconds);
  TweenArgs& After(float seconds);
  TweenArgs& Easing(std::string name);
  TweenArgs& Local(bool local = true);
  TweenArgs& OnComplete(std::string method, GameObject* target = nullptr);
  TweenArgs& Then(std::function<void()> call);

  void SetVec(Vec3 v);
  // The target with the missing axes taken from `current`.
  Vec3 Resolve(Vec3 current) const;
};

}  // namespace engine
