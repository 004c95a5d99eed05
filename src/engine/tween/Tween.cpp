/*
 * Forwards the free tween calls to the current engine's TweenSystem. The starting calls all pass
 * through Start, which drops a null or destroyed object. Stopping and asking only look up a system
 * and treat a missing one as having no tweens.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace engine::tween {
namespace {

TweenSystem* System() {
  Engine* e = Engine::current();
  return e ? &e->Get<TweenSystem>() : nullptr;
}

// Stopping and asking need no tween system of their own.
TweenSystem* Existing() {
  Engine* e = Engine::current();
  return e ? e->Find<TweenSystem>() : nullptr;
}

void Start(TweenKind kind, GameObject* object, TweenArgs args, float from = 0, float to = 0,
           std::function<void(float)> onUpdate = {}) {
  // Add itself checks only for null and keeps the raw pointer, so a destroyed object has to be
  // turned away here.
  if (!object || object->destroyed()) return;
  if (TweenSystem* s = System())
    s->Add(kind, object, std::move(args), from, to, std::move(onUpdate));
}

}  // namespace

void MoveTo(GameObject* object, TweenArgs args) { Start(TweenKind::Move, object, std::move(args)); }
void RotateTo(GameObject* object, TweenArgs args) {
  Start(TweenKind::Rotate, object, std::move(args));
}
void ScaleTo(GameObject* object, TweenArgs args) {
  Start(TweenKind::Scale, object, std::move(args));
}

void ValueTo(GameObject* owner, float from, float to, TweenArgs args,
             std::function<void(float)> onUpdate) {
  // The other kinds leave both numbers at 0.
  Start(TweenKind::Value, owner, std::move(args), from, to, std::move(onUpdate));
}

void Stop(GameObject* object) {
  if (TweenSystem* s = Existing()) s->Stop(object);
}

void Stop(GameObject* object, TweenKind kind) {
  if (TweenSystem* s = Existing()) s->Stop(object, kind);
}

bool IsTweening(GameObject* object) {
  const TweenSystem* s = Existing();
  return s && s->IsTweening(object);
}

}  // namespace engine::tween
