#pragma once
// The engine's clocks. The engine writes them; the game reads them.
// Inside FixedUpdate, deltaTime is the fixed step and time the fixed-step clock.

namespace engine {

struct Time {
  static inline double time = 0;      // game clock: scaled, stands still at time scale 0
  static inline float deltaTime = 0;  // scaled seconds of this frame (or fixed step)
  static inline float unscaledDeltaTime = 0;
  static inline double unscaledTime = 0;  // real seconds since start
  static inline double fixedTime = 0;     // game clock of the last fixed step
  static inline float fixedDeltaTime = 0.02f;
  static inline float maximumDeltaTime = 0.3333333f;  // catch-up cap of one frame
  static inline float timeScale = 1;
  static inline int frameCount = 0;
  static inline int targetFrameRate = -1;  // -1: no cap requested
  static inline bool inFixedStep = false;
  static inline double sceneLoadTime = 0;  // game clock when the current scene was loaded

  static void Reset() {
    time = 0;
    deltaTime = unscaledDeltaTime = 0;
    unscaledTime = fixedTime = 0;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 0.3333333f;
    timeScale = 1;
    frameCount = 0;
    targetFrameRate = -1;
    inFixedStep = false;
    sceneLoadTime = 0;
  }
};

}  // namespace engine
