#include "engine/host/Host.h"

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

namespace engine {

Host::Host(float dt, bool keepPrefs) : dt_(dt) {
  Time::Reset();
  if (!keepPrefs) Prefs::OpenInMemory();
  engine_.MakeCurrent();
}

Host::~Host() = default;

void Host::Build(const std::function<void()>& build) {
  engine_.MakeCurrent();
  Engine::BuildScope scope(engine_);
  build();
}

void Host::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_.Frame(dt_);
    ++frames_;
  }
}

void Host::StepSeconds(float seconds) {
  const int frames = static_cast<int>(seconds / dt_ + 0.5f);
  Step(frames < 1 ? 1 : frames);
}

bool Host::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

}  // namespace engine
