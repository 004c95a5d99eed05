#pragma once
// Runs the game headless for tests and the --headless executable: one engine, an in-memory
// (or given) preference store, a fixed frame time, and helpers to inject input.
#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

class Host {
 public:
  // Resets the clocks; opens an in-memory preference store unless one is already open and
  // `keepPrefs` is set.
  explicit Host(float dt = 1.0f / 60.0f, bool keepPrefs = false);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  Engine& engine() { return engine_; }
  float dt() const { return dt_; }
  void SetDt(float dt) { dt_ = dt; }

  // Builds objects as a scene does: their components wake together when `build` returns.
  void Build(const std::function<void()>& build);
  bool LoadScene(const std::string& name) { return engine_.LoadSceneNow(name); }

  void Step(int frames = 1);
  // Steps whole frames until at least `seconds` of frame time have passed.
  void StepSeconds(float seconds);
  // Steps until `done` holds or `maxFrames` frames ran; true when it held.
  bool StepUntil(const std::function<bool()>& done, int maxFrames);
  int frames() const { return frames_; }

 private:
  Engine engine_;
  float dt_;
  int frames_ = 0;
};

}  // namespace engine
