#pragma once
// Measures the real time between frames for Engine::Frame and, when the game asked for a
// frame rate (Time::targetFrameRate), waits out the rest of each frame's share.
#include <cstdint>

namespace engine {

class FramePacer {
 public:
  FramePacer();
  // Seconds since the previous call (1/60 the first time), after any wait for the cap.
  float NextFrame();
  // How long a frame may take at most to keep to `fps`; 0 for no cap.
  static double FrameBudget(int fps) { return fps > 0 ? 1.0 / fps : 0.0; }

 private:
  double Now() const;
  uint64_t frequency_;
  double last_ = -1;
};

}  // namespace engine
