#pragma once
// Timed sequences as C++20 coroutines. A component method returning Routine writes
//   co_await WaitForSeconds{1.0f};          // game clock (stands still at time scale 0)
//   co_await WaitForSecondsRealtime{0.45f}; // real time
//   co_await NextFrame{};
//   co_await OtherRoutine();                // runs it to its end first
// and is started with Component::StartRoutine, which runs it at once up to its first wait.
#include <cstdint>
#include <utility>

#include "engine/platform/StdCompat.h"

namespace engine {

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Child };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::coroutine_handle<> child;
};

class Routine {
 public:
  struct promise_type {
    WaitRequest wait;
    Routine get_return_object() {
      return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child; the parent resumes when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle parent) noexcept {
    parent.promise().wait = {WaitKind::Child, 0, Release()};
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {WaitKind::GameSeconds, seconds, {}};
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {WaitKind::RealSeconds, seconds, {}};
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {WaitKind::NextFrame, 0, {}};
  }
  void await_resume() const noexcept {}
};

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
