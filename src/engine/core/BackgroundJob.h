#pragma once
// Work done on a thread of its own while the main thread goes on (the game's sounds while the
// window opens). Whatever the work makes must be handed over through something that waits
// for it (MadeOnce); the job is waited for when this object ends, so it never outlives the
// data it works on.
#include <functional>
#include <thread>

#include "engine/platform/OwnThreads.h"

namespace engine {

class BackgroundJob {
 public:
  BackgroundJob() = default;
  explicit BackgroundJob(std::function<void()> work) {
    if constexpr (kOwnThreads)
      thread_ = std::thread(std::move(work));
    else
      work();  // done by the time the caller goes on
  }
  BackgroundJob(BackgroundJob&&) = default;
  BackgroundJob& operator=(BackgroundJob&& other) {
    Wait();
    thread_ = std::move(other.thread_);
    return *this;
  }
  ~BackgroundJob() { Wait(); }

  void Wait() {
    if (thread_.joinable()) thread_.join();
  }
  bool running() const { return thread_.joinable(); }

 private:
  std::thread thread_;
};

}  // namespace engine
