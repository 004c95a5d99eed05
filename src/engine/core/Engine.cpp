#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
constexpr double kStepEpsilon = 1e-6;

// The roles the renderer gathers from the whole scene; the interface's parts it reaches
// through their canvas, the mesh renderers tell it themselves when they come and go.
bool DrawnByTheScene(Component::DrawRole role) {
  using Role = Component::DrawRole;
  switch (role) {
    case Role::Trail:
    case Role::Particles:
    case Role::Camera:
    case Role::Light:
    case Role::Canvas:
      return true;
    default:
      return false;
  }
}
}  // namespace

Engine::Engine() {
  if (!current_) current_ = this;
}

Engine::~Engine() {
  Engine* previous = current_;
  current_ = this;
  for (auto& o : objects_)
    if (!o->parent()) DestroyNow(o.get());
  Compact();
  while (!subsystems_.empty()) {  // newest first; one going is no longer found
    Owned last = std::move(subsystems_.back());
    subsystems_.pop_back();
    bySlot_[last.slot] = nullptr;
  }
  current_ = previous == this ? nullptr : previous;
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(this, std::move(name)));
  GameObject* o = objects_.back().get();
  if (freeSlots_.empty()) {
    o->slot_ = static_cast<uint32_t>(slots_.size());
    slots_.push_back(o);
  } else {
    o->slot_ = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[o->slot_] = o;
  }
  if (parent) o->SetParent(parent, false);
  return o;
}

size_t Engine::NextSlot() {
  static std::atomic<size_t> slots{0};
  return slots++;
}

void Engine::Add(std::unique_ptr<Subsystem> s, size_t slot) {
  if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
  if (!bySlot_[slot]) bySlot_[slot] = s.get();  // a second of a type is not the one found
  subsystems_.push_back({slot, std::move(s)});
}

// ---- Waking components -------------------------------------------------------------------

Engine::BuildScope::BuildScope(Engine& e) : engine_(e) { ++engine_.buildDepth_; }

Engine::BuildScope::~BuildScope() {
  if (--engine_.buildDepth_ > 0) return;
  // Components woken here may build more objects; those join the same list.
  for (size_t i = 0; i < engine_.pendingWake_.size(); ++i) {
    Component* c = engine_.pendingWake_[i];
    if (!c->destroyed_ && c->gameObject_->activeInHierarchy()) engine_.Wake(c);
  }
  engine_.pendingWake_.clear();
}

void Engine::OnAttach(Component* c) {
  c->attachOrder_ = ++attached_;
  components_.push_back(c);
  if (DrawnByTheScene(c->drawRole())) drawables_.push_back(c);
  if (c->drawRole_ == Component::DrawRole::Camera) AddCamera(c);
  if (buildDepth_ > 0) {
    pendingWake_.push_back(c);
  } else if (c->gameObject_->activeInHierarchy()) {
    Wake(c);
  }
}

// Objects are listed in creation order and an object's components in attach order, so a
// camera goes after every camera of an older or the same object.
void Engine::AddCamera(Component* c) {
  const uint64_t id = c->gameObject_->GetInstanceID();
  const auto at = std::upper_bound(
      cameras_.begin(), cameras_.end(), id,
      [](uint64_t i, const Component* other) { return i < other->gameObject_->GetInstanceID(); });
  cameras_.insert(at, c);
}

void Engine::Wake(Component* c) {
  if (c->awoken_ || c->destroyed_) return;
  c->awoken_ = true;
  c->Awake();
  pendingStart_.push_back(c);
  if (c->destroyed_ || !c->enabled_ || !c->gameObject_->activeInHierarchy() || c->enabledCalled_)
    return;
  c->enabledCalled_ = true;
  c->OnEnable();
}

void Engine::ActivateHooks(GameObject* o, bool active) {
  if (o->destroyed_) return;
  auto& list = o->components_;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i].get();
    if (c->destroyed_) continue;
    if (active) {
      if (!c->awoken_) {
        if (buildDepth_ > 0)
          pendingWake_.push_back(c);
        else
          Wake(c);
      } else if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    } else {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      routines_.StopRoutines(c);
    }
  }
  if (active) MayStart();
  ForEachSubsystem([&](Subsystem& s) { s.OnActiveChanged(o, active); });
}

// Components that wait to start (their object is inactive, or they are disabled) stay at the
// front of the list in their order; they are looked at again only after something was
// activated or enabled, so hundreds of them cost nothing per frame.
void Engine::RunStarts() {
  if (pendingStart_.size() == startsWaiting_) return;
  const uint64_t changesBefore = activations_;
  size_t kept = startsWaiting_;
  // Start may create components that join pendingStart_; run them too.
  for (size_t i = startsWaiting_; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (c->destroyed_ || c->started_) continue;
    if (!c->isActiveAndEnabled()) {
      pendingStart_[kept++] = c;
      continue;
    }
    c->started_ = true;
    c->Start();
    JoinHookLists(c);
  }
  pendingStart_.resize(kept);
  // A Start that activated something leaves the waiting ones to be looked at again.
  startsWaiting_ = activations_ == changesBefore ? kept : 0;
}

// A component is walked from its Start on, in the place its creation gives it among the rest.
void Engine::JoinHookLists(Component* c) {
  for (auto* list : {&withFixedUpdate_, &withUpdate_, &withLateUpdate_}) {
    const auto at = std::upper_bound(
        list->begin(), list->end(), c->attachOrder_,
        [](uint64_t order, const Component* other) { return order < other->attachOrder_; });
    list->insert(at, c);
  }
}

// ---- The frame ---------------------------------------------------------------------------

bool Engine::IsLive(const Component* c) {
  return c->started_ && c->enabled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy_;
}

template <class F>
void Engine::ForEachLive(F&& call) {
  const size_t count = components_.size();  // components added now wait for the next frame
  for (size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; IsLive(c)) call(c);
}

// As ForEachLive over one hook's list, in the same order; a component that turns out not to
// override the hook leaves the list. (Components join the lists only between walks.)
template <class F>
void Engine::ForEachWithHook(std::vector<Component*>& list, unsigned char skips, F&& call) {
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (IsLive(c)) call(c);
    if (!(c->skippedHooks_ & skips)) list[kept++] = c;
  }
  list.resize(kept);
}

void Engine::FixedSteps(float frameTime) {
  const double target = Time::time + frameTime;
  const float step = Time::fixedDeltaTime;
  while (Time::fixedTime + step <= target + kStepEpsilon) {
    Time::fixedTime += step;
    Time::time = Time::fixedTime;
    Time::deltaTime = step;
    Time::inFixedStep = true;
    ForEachWithHook(withFixedUpdate_, Component::kSkipsFixedUpdate,
                    [](Component* c) { c->FixedUpdate(); });
    ForEachSubsystem([&](Subsystem& s) { s.PhysicsStep(step); });
    Time::inFixedStep = false;
    RunStarts();
  }
  Time::time = target;
}

void Engine::Frame(float dt) {
  MakeCurrent();
  const float clamped = std::min(std::max(dt, 0.0f), Time::maximumDeltaTime);
  const float scaled = clamped * Time::timeScale;
  Time::unscaledDeltaTime = dt;
  Time::unscaledTime += dt;
  ++Time::frameCount;
  Input::Advance(clamped);  // held keys move the driving axes a frame's worth

  MainThreadQueue::Pump();  // results of background work (HTTP replies) reach the game here
  RunStarts();
  FixedSteps(scaled);
  Time::deltaTime = scaled;

  RunStarts();
  ForEachWithHook(withUpdate_, Component::kSkipsUpdate, [](Component* c) { c->Update(); });
  routines_.RunDue();
  ForEachSubsystem([&](Subsystem& s) { s.AfterRoutines(scaled); });
  ForEachWithHook(withLateUpdate_, Component::kSkipsLateUpdate,
                  [](Component* c) { c->LateUpdate(); });
  ForEachSubsystem([&](Subsystem& s) { s.Draw(); });

  ProcessDestroys();
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    LoadSceneNow(name);
  }
  ForEachSubsystem([&](Subsystem& s) { s.EndFrame(); });
  Input::EndFrame();      // key and button edges last one frame
  Prefs::RetryPending();  // changes the store refused earlier; never waits on it
  if (needsCompact_) Compact();
}

void Engine::SendApplicationFocus(bool focused) {
  MakeCurrent();
  ForEachLive([focused](Component* c) { c->OnApplicationFocus(focused); });
}

// ---- Destruction -------------------------------------------------------------------------

void Engine::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyed_) return;
  if (delay > 0)
    timedDestroys_.push_back({object, Time::time + delay});
  else
    destroyQueue_.push_back(object);
}

void Engine::Destroy(Component* component) {
  if (component && !component->destroyed_) componentDestroyQueue_.push_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  while (root->parent()) root = root->parent();
  root->dontDestroyOnLoad_ = true;
}

void Engine::ProcessDestroys() {
  for (auto& t : timedDestroys_)
    if (t.object && Time::time + kStepEpsilon >= t.at) {
      destroyQueue_.push_back(t.object);
      t.object = nullptr;
    }
  std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return !t.object; });
  // OnDestroy may destroy more; keep going until nothing is queued.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (GameObject* o : objects) DestroyNow(o);
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) DestroyComponentNow(c);
  }
}

void Engine::DestroyNow(GameObject* o) {
  if (o->destroyed_) return;
  for (size_t i = 0; i < o->components_.size(); ++i) DestroyComponentNow(o->components_[i].get());
  o->destroyed_ = true;
  SceneChanges::Note();
  // After the components' own teardown, which may still have touched subsystems.
  ForEachSubsystem([&](Subsystem& s) { s.OnObjectDestroyed(o); });
  const std::vector<Transform*> children = o->transform_.children();
  for (Transform* child : children) DestroyNow(child->gameObject());
  std::erase_if(timedDestroys_, [o](const TimedDestroy& t) { return t.object == o; });
  needsCompact_ = true;
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
  SceneChanges::Note();
  routines_.StopAll(c);
  ForEachSubsystem([&](Subsystem& s) { s.OnComponentDestroyed(c); });
  needsCompact_ = true;
}

void Engine::Compact() {
  needsCompact_ = false;
  auto gone = [](Component* c) { return c->destroyed_; };
  std::erase_if(components_, gone);
  std::erase_if(drawables_, gone);
  std::erase_if(withUpdate_, gone);
  std::erase_if(withFixedUpdate_, gone);
  std::erase_if(withLateUpdate_, gone);
  std::erase_if(cameras_, gone);
  const auto waitingEnd = pendingStart_.begin() + static_cast<std::ptrdiff_t>(startsWaiting_);
  startsWaiting_ -= static_cast<size_t>(std::count_if(pendingStart_.begin(), waitingEnd, gone));
  std::erase_if(pendingStart_, gone);
  std::erase_if(pendingWake_, gone);
  // Detach destroyed subtrees from surviving parents before freeing them.
  for (auto& o : objects_) {
    GameObject* p = o->parent();
    if (o->destroyed_ && p && !p->destroyed_) o->transform_.DetachFromParent();
  }
  for (auto& o : objects_)
    if (!o->destroyed_) std::erase_if(o->components_, [](auto& c) { return c->destroyed_; });
  for (auto& o : objects_)
    if (o->destroyed_) {
      slots_[o->slot_] = nullptr;
      freeSlots_.push_back(o->slot_);
    }
  std::erase_if(objects_, [](auto& o) { return o->destroyed_; });
}

// ---- Scenes and finding --------------------------------------------------------------------

void Engine::UnloadScene() {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->parent() && !o->dontDestroyOnLoad_ && !o->destroyed_) roots.push_back(o.get());
  for (GameObject* o : roots) DestroyNow(o);
  ProcessDestroys();
  timedDestroys_.clear();
  Compact();
}

bool Engine::LoadSceneNow(const std::string& name) {
  const SceneManager::Builder* builder = SceneManager::Get(name);
  if (!builder) {
    Log::Line("there is no scene called " + name);
    return false;
  }
  MakeCurrent();
  UnloadScene();
  activeScene_ = name;
  Time::sceneLoadTime = Time::time;
  ++scenesLoaded_;
  BuildScope scope(*this);
  (*builder)();
  return true;
}

GameObject* Engine::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->destroyed_ || !o->activeInHierarchy_) continue;
    if (slash == std::string_view::npos) {
      if (o->name_ == head) return o.get();
    } else if (!o->parent() && o->name_ == head) {
      Transform* t = o->transform_.Find(path.substr(slash + 1));
      if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
    }
  }
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
  return nullptr;
}

}  // namespace engine
