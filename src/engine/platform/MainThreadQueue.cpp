#include "engine/platform/MainThreadQueue.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

// Kept for the whole process (never destroyed), so a worker that posts while the program
// exits never touches a destroyed queue.
struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> posted;
};
Queue& TheQueue() {
  static Queue* queue = new Queue;
  return *queue;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.posted.push_back(std::move(work));
}

int MainThreadQueue::Pump() {
  Queue& q = TheQueue();
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(q.mutex);
    due.swap(q.posted);
  }
  for (auto& work : due) work();
  return static_cast<int>(due.size());
}

}  // namespace engine
