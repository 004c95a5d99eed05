/*
 * Forwards a component's calls to its game object and, through that, to the engine's routine
 * scheduler, and delivers OnEnable and OnDisable when the enabled flag changes. Most calls here
 * need the component to be attached already; isActiveAndEnabled and SetEnabled also cope with
 * having no object.
 */
#include "engine/core/Component.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/NamedCalls.h"
#include "engine/core/SceneChanges.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  SceneChanges::Note();
  // The engine skips components waiting for Start until something is enabled or activated, so it
  // has to be told.
  if (on && gameObject_) gameObject_->engine()->MayStart();
  // Before Awake only the flag changes; Engine::Wake reads it and calls OnEnable itself.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_ || !awoken_) return;
  if (on && !enabledCalled_) {
    // Set before the hook runs, so an OnEnable that calls SetEnabled(false) still gets its
    // matching OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::CallByName(std::string_view method) {
  for (const NamedMethod& m : namedMethods())
    if (m.name == method) {
      m.call(*this);
      return true;
    }
  return false;
}

// A delayed call of a name the class does not list would do nothing when due: it is noted now.
void Component::Invoke(std::string_view method, float delaySeconds) {
  if (!NamedCalls::Lists(*this, method)) NamedCalls::NoteMissing(gameObject_->name(), method);
  gameObject_->engine()->routines().Invoke(this, std::string(method), delaySeconds, 0);
}

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
  if (!NamedCalls::Lists(*this, method)) NamedCalls::NoteMissing(gameObject_->name(), method);
  gameObject_->engine()->routines().Invoke(this, std::string(method), delaySeconds, repeatSeconds);
}

// A null name cancels the delayed calls of every name.
void Component::CancelInvoke() { gameObject_->engine()->routines().CancelInvoke(this, nullptr); }

void Component::CancelInvoke(std::string_view method) {
  // The scheduler takes a pointer to a string, so the view needs a named copy that lasts through
  // the call.
  const std::string m(method);
  gameObject_->engine()->routines().CancelInvoke(this, &m);
}

bool Component::IsInvoking(std::string_view method) const {
  return gameObject_->engine()->routines().IsInvoking(this, std::string(method));
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroyed_ || !gameObject_->activeInHierarchy()) return {};  // as the engine refuses it
  return gameObject_->engine()->routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  // StartRoutine returns an empty handle when it refuses, and stopping that does nothing.
  if (handle) gameObject_->engine()->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  // Delayed calls are not routines: keep them.
  auto& scheduler = gameObject_->engine()->routines();
  scheduler.StopRoutines(this);
}

}  // namespace engine
