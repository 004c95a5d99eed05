/*
 * Keeps each object's cached activeInHierarchy_ equal to its own activeSelf_ combined with its
 * parent's state, and tells the engine when that changes. SetActive and OnParentChanged both end
 * in RefreshActiveInHierarchy, which carries the change down through the children. Newly attached
 * components and calls by name also pass through here.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/NamedCalls.h"
#include "engine/core/SceneChanges.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Starts at 1 because ObjectHandle reads generation 0 as no object.
uint64_t nextInstanceId = 1;
}  // namespace

GameObject::GameObject(Engine* engine, std::string name)
    : engine_(engine), instanceId_(nextInstanceId++), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  // An engine must be current before this is called.
  return Engine::current()->CreateObject(std::move(name), parent);
}

GameObject* GameObject::parent() const {
  return transform_.parent() ? transform_.parent()->gameObject() : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  transform_.SetParent(parent ? &parent->transform() : nullptr, worldPositionStays);
}

void GameObject::Attach(Component* c) {
  SceneChanges::Note();
  engine_->OnAttach(c);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent, SetActive(true) only stores activeSelf_; the hooks wait until the
  // parent wakes.
  const GameObject* p = parent();
  RefreshActiveInHierarchy(p ? p->activeInHierarchy_ : true);
}

void GameObject::OnParentChanged() {
  const GameObject* p = parent();
  RefreshActiveInHierarchy(p ? p->activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // An unchanged state ends the walk, since the objects below take nothing else from above.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  SceneChanges::Note();
  // Parents wake before children; children go quiet before their parents.
  if (now) engine_->ActivateHooks(this, true);
  // A copy: a child's hooks may reorder its siblings (a dialog raising itself when shown).
  const std::vector<Transform*> children = transform_.children();
  for (Transform* child : children) child->gameObject()->RefreshActiveInHierarchy(now);
  if (!now) engine_->ActivateHooks(this, false);
}

void GameObject::SendMessage(std::string_view method, SendMessageOptions options) {
  bool received = false;
  // By index with the size read afresh, since a called method may add components and reallocate
  // the list.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    // No short circuit: later components are still called after one has answered.
    received |= c->CallByName(method);
  }
  if (received) return;
  NamedCalls::NoteMissing(name_, method);
  if (options == SendMessageOptions::RequireReceiver)
    Log::Line("SendMessage " + std::string(method) + " has no receiver on " + name_);
}

}  // namespace engine
