#pragma once
// A scene object: name, tag, activation, a transform and a list of components.
// Objects belong to the engine's scene; components belong to their object.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class GameObject {
 public:
  GameObject(Engine* engine, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  // Creates an object in the current scene (under `parent` when given).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const;
  void SetParent(GameObject* parent, bool worldPositionStays = true);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }
  // Where activeInHierarchy and destroyed are kept (for the renderer, to ask for them ahead).
  const void* stateAddress() const { return &activeInHierarchy_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  // GetComponent for the drawable classes, by their draw role instead of a dynamic_cast (for
  // the renderer and the interface, which ask every frame).
  template <class T>
  T* GetDrawable(Component::DrawRole role) const {
    for (const auto& c : components_)
      if (c->drawRole() == role && !c->destroyed_) return static_cast<T*>(c.get());
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls `method` on every component that lists it. With RequireReceiver a missing
  // receiver is written to the log; either way nothing else happens.
  void SendMessage(std::string_view method,
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);

  Engine* engine() const { return engine_; }
  // Unique for the run: tells an object from a later one that took its place in memory (and
  // is the generation of its slot that an ObjectHandle keeps).
  uint64_t GetInstanceID() const { return instanceId_; }

 private:
  friend class Engine;
  friend class ObjectHandle;
  friend class Transform;
  void Attach(Component* c);
  void OnParentChanged();
  void RefreshActiveInHierarchy(bool parentActive);

  Engine* engine_;
  uint64_t instanceId_;
  uint32_t slot_ = 0;  // in the engine's table of objects, for handles
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_{this};
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool dontDestroyOnLoad_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(owned));
  Attach(raw);
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (c->destroyed_)
      continue;
    else if (auto* t = dynamic_cast<T*>(c.get()))
      return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children())
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_.children())
    for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
