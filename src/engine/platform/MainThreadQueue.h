#pragma once
// Work handed back to the main thread: worker threads post, the frame loop pumps once a frame
// (before Update), so results of background work reach game code on the main thread only.
#include <functional>

namespace engine {

class MainThreadQueue {
 public:
  // Safe from any thread.
  static void Post(std::function<void()> work);
  // Runs everything posted so far, in order; work posted meanwhile waits for the next pump.
  // Returns how many ran.
  static int Pump();
};

}  // namespace engine
