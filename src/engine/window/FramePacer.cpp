#include "engine/window/FramePacer.h"

#include <SDL2/SDL.h>

#include "engine/core/Time.h"

namespace engine {

FramePacer::FramePacer() : frequency_(SDL_GetPerformanceFrequency()) {}

double FramePacer::Now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(frequency_);
}

float FramePacer::NextFrame() {
  double now = Now();
  if (last_ < 0) {
    last_ = now;
    return 1.0f / 60.0f;
  }
  const double budget = FrameBudget(Time::targetFrameRate);
  // Sleep for most of the wait and spin the last millisecond, as sleeps overshoot.
  while (budget > 0 && now - last_ < budget) {
    const double left = budget - (now - last_);
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
    now = Now();
  }
  const double dt = now - last_;
  last_ = now;
  return static_cast<float>(dt);
}

}  // namespace engine
