/*
 * Keeps started coroutines going from frame to frame, along with delayed calls by method name.
 * Start runs a coroutine up to its first wait and records that wait; RunDue later resumes those
 * whose wait is over, then makes the calls that have come due. Stopping or cancelling just marks
 * an entry dead, since its coroutine may be executing. Compact frees dead entries once busy_ is
 * back to 0.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Slack for rounding in the clocks: a wait due at 1.0 already counts as over at 0.999995.
constexpr double kTimeEpsilon = 1e-5;
}

void Routine::promise_type::unhandled_exception() {
  Log::Line("a timed sequence threw an exception; stopping the game");
  std::abort();
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : routines_) Destroy(*r);
}

void RoutineScheduler::Destroy(Running& r) {
  // Children go before the parents awaiting them. Each handle was released from its Routine, so
  // the parent's frame does not destroy the child's a second time.
  for (auto it = r.stack.rbegin(); it != r.stack.rend(); ++it) it->destroy();
  r.stack.clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto entry = std::make_unique<Running>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->stack.push_back(h);
  Running* r = entry.get();
  // Listed before it first runs, so that a StopAll made by the coroutine itself finds it.
  routines_.push_back(std::move(entry));
  const RoutineHandle handle{r->id};
  if (!Advance(*r)) r->dead = true;
  if (busy_ == 0) Compact();
  return handle;
}

bool RoutineScheduler::Advance(Running& r) {
  struct Busy {
    int& n;
    explicit Busy(int& c) : n(c) { ++n; }
    ~Busy() { --n; }
  } busy(busy_);
  // When A awaits B the stack goes from [A] to [A, B], and back to [A] when B ends, all within
  // this loop. It is left on any other wait, on a stop, or when the last coroutine ends.
  while (!r.dead && !r.stack.empty()) {
    Routine::Handle h = r.stack.back();
    h.promise().wait = {};
    h.resume();
    // Stopped during its own run: the frames stay on the stack for Compact to destroy.
    if (r.dead) return false;
    if (h.done()) {
      h.destroy();
      r.stack.pop_back();
      continue;  // the parent resumes right away
    }
    const WaitRequest w = h.promise().wait;
    if (w.kind == WaitKind::Child) {
      r.stack.push_back(Routine::Handle::from_address(w.child.address()));
      continue;  // the child starts right away
    }
    RecordWait(r, w);
    return true;
  }
  return false;
}

void RoutineScheduler::RecordWait(Running& r, const WaitRequest& w) {
  r.kind = w.kind;
  r.frame = Time::frameCount;
  if (w.kind == WaitKind::GameSeconds) r.resumeAt = Time::time + w.seconds;
  if (w.kind == WaitKind::RealSeconds) r.resumeAt = Time::unscaledTime + w.seconds;
}

bool RoutineScheduler::IsDue(const Running& r) const {
  // Even a wait of 0 seconds lasts until a later frame.
  if (Time::frameCount <= r.frame) return false;
  switch (r.kind) {
    case WaitKind::GameSeconds:
      return Time::time + kTimeEpsilon >= r.resumeAt;
    case WaitKind::RealSeconds:
      return Time::unscaledTime + kTimeEpsilon >= r.resumeAt;
    default:
      return true;
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& r : routines_)
    if (r->id == handle.id) r->dead = true;
  if (busy_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& r : routines_)
    if (r->owner == owner) r->dead = true;
  for (auto& p : invokes_)
    if (p.owner == owner) p.dead = true;
  if (busy_ == 0) Compact();
}

void RoutineScheduler::StopRoutines(const Component* owner) {
  for (auto& r : routines_)
    if (r->owner == owner) r->dead = true;
  if (busy_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const auto& r) { return r->id == handle.id && !r->dead; });
}

void RoutineScheduler::Invoke(Component* owner, std::string method, float delay, float repeat) {
  invokes_.push_back({owner, std::move(method), Time::time + delay, repeat, Time::frameCount});
}

// A null method cancels all delayed calls of the owner.
void RoutineScheduler::CancelInvoke(const Component* owner, const std::string* method) {
  for (auto& p : invokes_)
    if (p.owner == owner && (!method || p.method == *method)) p.dead = true;
}

bool RoutineScheduler::IsInvoking(const Component* owner, const std::string& method) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const Pending& p) {
    return !p.dead && p.owner == owner && p.method == method;
  });
}

void RoutineScheduler::RunDue() {
  // Held for the whole pass, so that a Start or Stop made inside it cannot compact the lists and
  // shift the indices.
  ++busy_;
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    Running& r = *routines_[i];
    if (r.dead || !IsDue(r)) continue;
    if (!Advance(r)) r.dead = true;
  }
  const size_t invokeCount = invokes_.size();
  for (size_t i = 0; i < invokeCount; ++i) {
    Pending& p = invokes_[i];
    if (p.dead || Time::frameCount <= p.frame || Time::time + kTimeEpsilon < p.dueAt) continue;
    // Copied because the call may grow invokes_ and leave p dangling.
    Component* owner = p.owner;
    const std::string method = p.method;
    if (p.repeat > 0) {
      // Counted from the due time, so lateness does not add up: due at 1.0 with repeat 0.5 but
      // reached at 1.7, it is next due at 1.5 and runs again next frame.
      p.dueAt += p.repeat;
      p.frame = Time::frameCount;
    } else {
      p.dead = true;
    }
    owner->CallByName(method);  // may add or cancel delayed calls
  }
  --busy_;
  if (busy_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  auto deadRoutine = [](std::unique_ptr<Running>& r) {
    if (r->dead) Destroy(*r);
    return r->dead;
  };
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), deadRoutine), routines_.end());
  invokes_.erase(
      std::remove_if(invokes_.begin(), invokes_.end(), [](const Pending& p) { return p.dead; }),
      invokes_.end());
}

}  // namespace engine
