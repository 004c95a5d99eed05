#pragma once
// A value that is made once, by whoever asks first: a thread that prepares it ahead of time
// (so the start of the game need not wait for it) or the first user. A user who asks while
// the other thread is making it waits for that work instead of doing it twice, so a value
// asked for early is always whole.
#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

namespace engine {

template <class T>
class MadeOnce {
 public:
  explicit MadeOnce(std::function<T()> make) : make_(std::move(make)) {}
  MadeOnce(const MadeOnce&) = delete;
  MadeOnce& operator=(const MadeOnce&) = delete;

  // The value, made now on this thread unless it is made or being made elsewhere.
  const T& Get() {
    std::call_once(once_, [this] {
      value_ = make_();
      made_.store(true, std::memory_order_release);
    });
    return value_;
  }
  bool made() const { return made_.load(std::memory_order_acquire); }

 private:
  std::function<T()> make_;
  std::once_flag once_;
  T value_{};
  std::atomic<bool> made_{false};
};

}  // namespace engine
