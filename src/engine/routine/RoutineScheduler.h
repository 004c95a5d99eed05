#pragma once
// Runs the started routines of every component and the delayed calls by name.
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);  // routines and delayed calls
  void StopRoutines(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t runningCount() const { return routines_.size(); }

  void Invoke(Component* owner, std::string method, float delay, float repeat);
  void CancelInvoke(const Component* owner, const std::string* method);
  bool IsInvoking(const Component* owner, const std::string& method) const;

  // Resumes every routine and delayed call that is due in this frame.
  void RunDue();

 private:
  struct Running {
    std::uint64_t id;
    Component* owner;
    std::vector<Routine::Handle> stack;  // innermost (running) coroutine last
    WaitKind kind = WaitKind::None;
    double resumeAt = 0;
    int frame = 0;
    bool dead = false;
  };
  struct Pending {
    Component* owner;
    std::string method;
    double dueAt;
    float repeat;
    int frame;
    bool dead = false;
  };

  bool IsDue(const Running& r) const;
  // Resumes the innermost coroutine and settles what it asked for; false when it ended.
  bool Advance(Running& r);
  void RecordWait(Running& r, const WaitRequest& w);
  static void Destroy(Running& r);
  void Compact();

  std::vector<std::unique_ptr<Running>> routines_;  // stable while routines start routines
  std::vector<Pending> invokes_;
  std::uint64_t nextId_ = 1;
  int busy_ = 0;  // dead entries are only freed when no coroutine is executing
};

}  // namespace engine
