#pragma once
// Runs the game headless for tests and the --headless executable: one engine, an in-memory
// (or given) preference store, a fixed frame time, and helpers to inject input.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Key.h"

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

  // Input, as a player would give it. Keys pressed now are seen by the next frame.
  void SetAxis(const std::string& axis, float value);
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void TapKey(Key key);  // press, one frame, release
  // Pointer at screen pixels (origin top-left), through the UI event system.
  void PointerDown(Vec2 screen, int pointerId = 0);
  void PointerMove(Vec2 screen, int pointerId = 0);
  void PointerUp(Vec2 screen, int pointerId = 0);
  void Click(Vec2 screen);  // down and up on the same frame, then one frame
  // Clicks the centre of a UI element; false when it is not reachable.
  bool ClickUI(GameObject* element);
  // A player could press the element: it is active, its centre lies inside the window and
  // the element (or a child of it) is the topmost thing taking the pointer there. A panel
  // parked off screen or shrunk to nothing is not.
  bool IsReachable(GameObject* element);
  // Screen centre of a UI element's rectangle.
  static Vec2 ScreenCentreOf(GameObject* element);
  // The point lies inside the window.
  static bool InWindow(Vec2 at);

 private:
  Engine engine_;
  float dt_;
  int frames_ = 0;
};

}  // namespace engine
