#include "engine/window/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Time.h"

namespace engine {

namespace {

double SystemNow() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemSleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

constexpr int kFallbackHz = 60;
constexpr double kSlack = 0.0002;  // a wait this short is not worth a sleep

}  // namespace

FramePacer::FramePacer(int displayHz, Clock now, Sleep sleep)
    : displayHz_(std::max(displayHz, 0)),
      now_(now ? std::move(now) : Clock(SystemNow)),
      sleep_(sleep ? std::move(sleep) : Sleep(SystemSleep)) {}

int FramePacer::cap() const {
  const int display = displayHz_ > 0 ? displayHz_ : kFallbackHz;
  const int asked = Time::targetFrameRate;
  return asked > 0 ? std::min(asked, display) : display;
}

float FramePacer::NextFrame() {
  double now = now_();
  if (last_ < 0) {
    last_ = now;
    return 1.0f / 60.0f;
  }
  lastWork_ = now - last_;
  const double budget = FrameBudget(cap());
  // One sleep for the whole rest; a sleep that woke early (a signal) sleeps again.
  for (int tries = 0; tries < 4 && budget - (now - last_) > kSlack; ++tries) {
    sleep_(budget - (now - last_));
    now = now_();
  }
  const double dt = now - last_;
  last_ = now;
  return static_cast<float>(dt);
}

}  // namespace engine
