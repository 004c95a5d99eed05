#pragma once
// Measures the real time between frames for Engine::Frame and keeps every scene to a frame
// rate: the one the game asked for (Time::targetFrameRate), never above the display's, and
// the display's (60 when it is not known) when the game asked for none. The rest of each
// frame's share is slept, not spun: a frame that finished early gives the processor back.
#include <functional>

namespace engine {

class FramePacer {
 public:
  using Clock = std::function<double()>;      // seconds, rising
  using Sleep = std::function<void(double)>;  // sleeps about that many seconds

  // `displayHz` 0: unknown. The default clock and sleep are the system's.
  explicit FramePacer(int displayHz = 0, Clock now = {}, Sleep sleep = {});
  // Seconds since the previous call (1/60 the first time), after any wait for the cap.
  float NextFrame();
  // The frame rate a frame is held to now.
  int cap() const;
  // How long a frame may take at most to keep to `fps`; 0 for no cap.
  static double FrameBudget(int fps) { return fps > 0 ? 1.0 / fps : 0.0; }
  // Seconds the last frame spent working, before its wait (the frame time a report quotes).
  double lastWork() const { return lastWork_; }

 private:
  int displayHz_;
  Clock now_;
  Sleep sleep_;
  double last_ = -1;
  double lastWork_ = 0;
};

}  // namespace engine
