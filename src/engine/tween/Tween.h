#pragma once
// The game's tween calls, on the current engine's TweenSystem:
//   tween::MoveTo(panel, TweenArgs::Position({0, 0, 0}).Over(0.4f).OnComplete("TweenM"));
//   tween::ValueTo(gameObject(), 0, 1, {.time = 2}, [this](float v) { fill->fillAmount = v; });
// Scale tweens always work on the local scale. Calls without an object or engine do nothing.
#include <functional>

#include "engine/tween/TweenArgs.h"

namespace engine::tween {

void MoveTo(GameObject* object, TweenArgs args);
void RotateTo(GameObject* object, TweenArgs args);
void ScaleTo(GameObject* object, TweenArgs args);
// Animates a number from `from` to `to`, calling `onUpdate` with it on every step. The
// tween belongs to `owner`: it is stopped with it and dies with it.
void ValueTo(GameObject* owner, float from, float to, TweenArgs args,
             std::function<void(float)> onUpdate);

// Ends the object's tweens (of one kind) without their completion.
void Stop(GameObject* object);
void Stop(GameObject* object, TweenKind kind);
bool IsTweening(GameObject* object);

}  // namespace engine::tween
