#pragma once
// The intro camera: flies once along a smooth path through the scene's points (a
// Catmull-Rom spline, the whole path in `duration` seconds), looking along a second path
// through each point's own look-at point (or, without one, at a target), then starts the
// level with StartGame and removes itself. A tap on the scene or any key but
// the back key skips the flight (not while a recorded run plays back: it skips as its run did).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace game {

class PathCamera : public engine::Component {
 public:
  std::vector<engine::Vec3> path;      // the points the flight passes through
  std::vector<engine::Vec3> lookPath;  // what it looks at at each of them (or empty)
  engine::GameObject* lookAtTarget = nullptr;
  engine::Vec3 lookAtPoint{0, 0, 0};  // looked at when there is no target
  float duration = 4;

  // A flight that circles `centre` once, coming down from high up, and ends at `finish`.
  void SetOrbitPath(engine::Vec3 centre, float radius, float height, engine::Vec3 finish);
  // The point at fraction t (0..1) of a path through `points`.
  static engine::Vec3 PointOnPath(const std::vector<engine::Vec3>& points, float t);

  // The flight is over: the level begins and the intro camera goes.
  void StartGame();
  // Told when the player skips the flight, before the level begins (a recording of the run).
  static inline std::function<void()> onSkip;

  void Start() override;
  void Update() override;

  ENGINE_NAMED_METHODS(PathCamera, ENGINE_NAMED(PathCamera, StartGame))

 private:
  static bool SkipPressed();
  void Place(float t);
  float elapsed_ = 0;
  bool ended_ = false;
  bool pausedBefore_ = false;  // the game was paused in the last frame
};

}  // namespace game
