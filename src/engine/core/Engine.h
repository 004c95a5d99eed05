#pragma once
// Owns the scene: its objects, the timed sequences, the subsystems, and the frame order.
//   Frame(dt): work posted to the main thread, pending Starts, fixed steps (FixedUpdate, physics,
//   events) for the accumulated game time, Update, due routines and delayed calls, tweens,
//   LateUpdate, drawing, deferred destruction, a pending scene load.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Subsystem.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The engine that GameObject::Create, Destroy and the find helpers use.
  static Engine* current() { return current_; }
  void MakeCurrent() { current_ = this; }

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Removes at the end of the frame (or of the first frame at least `delay` game seconds away).
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // First active object with this name, or a root-relative path "Canvas/Panel".
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // The object in `slot` if it is still of `generation` and not destroyed (ObjectHandle).
  GameObject* Resolve(uint32_t slot, uint64_t generation) const {
    GameObject* o = slot < slots_.size() ? slots_[slot] : nullptr;
    return o && o->instanceId_ == generation && !o->destroyed_ ? o : nullptr;
  }
  // Every live effect, camera, light and canvas, in the order they were added: what the
  // renderer walks instead of every object (the interface's parts it reaches through their
  // canvas; mesh renderers join the renderer's own record of them when enabled).
  const std::vector<Component*>& drawables() const { return drawables_; }
  // The camera components, live or not, in the order a walk over objects() meets them.
  const std::vector<Component*>& cameras() const { return cameras_; }

  void Frame(float dt);

  // While a build scope is open, Awake and OnEnable of new components wait until it closes,
  // so a scene or template is complete before its components look at each other.
  class BuildScope {
   public:
    explicit BuildScope(Engine& e);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

  // Scenes: loads at the end of the frame. LoadSceneNow replaces the scene at once (tests,
  // start-up).
  void RequestScene(std::string name) { pendingScene_ = std::move(name); }
  bool LoadSceneNow(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  int scenesLoaded() const { return scenesLoaded_; }

  RoutineScheduler& routines() { return routines_; }

  // Subsystems by type, created on first request.
  template <class T>
  T& Get();
  template <class T>
  T* Find() const;
  template <class T>
  void Add(std::unique_ptr<T> s) {
    Add(std::move(s), SlotOf<T>());
  }

  // Called when a window gains or loses focus.
  void SendApplicationFocus(bool focused);

 private:
  friend class GameObject;
  friend class Component;
  void OnAttach(Component* c);
  void AddCamera(Component* c);
  void Wake(Component* c);
  void ActivateHooks(GameObject* o, bool active);
  void RunStarts();
  // Something was activated or enabled: components waiting to start may start now.
  void MayStart() {
    ++activations_;
    startsWaiting_ = 0;
  }
  void JoinHookLists(Component* c);
  void FixedSteps(float dt);
  static bool IsLive(const Component* c);  // its per-frame hooks are due
  template <class F>
  void ForEachLive(F&& call);
  template <class F>
  void ForEachWithHook(std::vector<Component*>& list, unsigned char skips, F&& call);
  // By index: a subsystem may be created while they are called (a renderer enabled in a
  // contact event joins the renderer's record of meshes, made on first use).
  template <class F>
  void ForEachSubsystem(F&& call) {
    for (size_t i = 0; i < subsystems_.size(); ++i) call(*subsystems_[i].subsystem);
  }
  void ProcessDestroys();
  void DestroyNow(GameObject* o);
  void DestroyComponentNow(Component* c);
  void Compact();
  void UnloadScene();

  static inline Engine* current_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> slots_;  // each object's place for handles; nullptr once freed
  std::vector<uint32_t> freeSlots_;
  std::vector<Component*> components_;  // every live component, in creation order
  std::vector<Component*> drawables_;   // of those, the ones drawables() lists
  // The started ones, less those known to leave the hook as it is: the lists the frame walks,
  // in the same order.
  std::vector<Component*> withUpdate_, withFixedUpdate_, withLateUpdate_;
  uint64_t attached_ = 0;     // components attached so far: the next one's attach order
  size_t startsWaiting_ = 0;  // the first entries of pendingStart_, found waiting, unchanged since
  uint64_t activations_ = 0;  // calls of MayStart
  std::vector<Component*> cameras_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> pendingWake_;
  struct TimedDestroy {
    GameObject* object;
    double at;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  // Each subsystem type gets a small number on its first use in the process, and an engine
  // finds its subsystem of a type at that place in bySlot_: the renderer asks every frame,
  // and comparing type names costs a cold string or two per subsystem passed.
  static size_t NextSlot();
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }
  void Add(std::unique_ptr<Subsystem> s, size_t slot);
  struct Owned {
    size_t slot;
    std::unique_ptr<Subsystem> subsystem;
  };
  std::vector<Owned> subsystems_;  // in the order they were made
  std::vector<Subsystem*> bySlot_;
  RoutineScheduler routines_;
  double fixedAccumulator_ = 0;
  int buildDepth_ = 0;
  bool needsCompact_ = false;
  std::string pendingScene_;
  std::string activeScene_;
  int scenesLoaded_ = 0;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (const auto& o : objects_) {
    if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& o : objects_) {
    if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
    for (T* t : o->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

template <class T>
T* Engine::Find() const {
  const size_t slot = SlotOf<T>();
  return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
}

template <class T>
T& Engine::Get() {
  if (T* t = Find<T>()) return *t;
  auto owned = std::make_unique<T>();
  T* raw = owned.get();
  Add(std::move(owned), SlotOf<T>());
  return *raw;
}

// Scene-wide helpers in the style the game code reads best.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::current() ? Engine::current()->FindObjectOfType<T>(includeInactive) : nullptr;
}
inline void Destroy(GameObject* o, float delay = 0) {
  if (o && Engine::current()) Engine::current()->Destroy(o, delay);
}
inline void DontDestroyOnLoad(GameObject* o) {
  if (o && Engine::current()) Engine::current()->DontDestroyOnLoad(o);
}

}  // namespace engine
