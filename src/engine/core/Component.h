#pragma once
// Base of every scene component. The engine calls the hooks in its frame order:
// fixed steps (FixedUpdate, physics, trigger and contact events), Update, due routines and
// delayed calls, tweens, LateUpdate, drawing, then deferred destruction and scene loads.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/NamedMethod.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component {
 public:
  // What the renderer and the interface need to know of a component without a
  // dynamic_cast each frame; the drawable classes set theirs when they are made.
  enum class DrawRole : unsigned char {
    None,
    MeshRenderer,
    Trail,
    Particles,
    Camera,
    Light,
    Image,
    RawImage,
    Text,
    Selectable,
    RectTransform,
    Canvas,
    CanvasGroup
  };

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }  // Destroy was called; it goes at frame end
  DrawRole drawRole() const { return drawRole_; }
  // Rises with every component the engine is given: the order they were added in.
  uint64_t attachOrder() const { return attachOrder_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Calls by name.
  virtual NamedMethods namedMethods() const { return {}; }
  bool CallByName(std::string_view method);  // false when the class does not list it
  void Invoke(std::string_view method, float delaySeconds);
  void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

  // Timed sequences. A routine ends with its component and when its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The per-frame hooks. A class that leaves one as it is says so the first time it is
  // called, and the engine stops calling it: a scene's many components without an Update
  // cost nothing per frame.
  virtual void Update() { skippedHooks_ |= kSkipsUpdate; }
  virtual void FixedUpdate() { skippedHooks_ |= kSkipsFixedUpdate; }
  virtual void LateUpdate() { skippedHooks_ |= kSkipsLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnMouseDown() {}
  virtual void OnApplicationFocus(bool) {}

 protected:
  void SetDrawRole(DrawRole role) { drawRole_ = role; }

 private:
  friend class GameObject;
  friend class Engine;
  enum : unsigned char { kSkipsUpdate = 1, kSkipsFixedUpdate = 2, kSkipsLateUpdate = 4 };
  GameObject* gameObject_ = nullptr;
  DrawRole drawRole_ = DrawRole::None;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroyed_ = false;
  unsigned char skippedHooks_ = 0;  // kSkips… of the hooks this class does not override
  uint64_t attachOrder_ = 0;        // rises with every component the engine is given
};

}  // namespace engine

// GameObject completes the templates above.
#include "engine/core/GameObject.h"
