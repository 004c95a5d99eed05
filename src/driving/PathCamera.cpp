#include "driving/PathCamera.h"

#include <algorithm>
#include <cmath>

#include "driving/LevelHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/ExpectedInstance.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace game {

using engine::Vec3;

Vec3 PathCamera::PointOnPath(const std::vector<Vec3>& points, float t) {
  if (points.empty()) return {0, 0, 0};
  if (points.size() == 1) return points.front();
  const int last = static_cast<int>(points.size()) - 1;
  const float along = engine::Clamp01(t) * static_cast<float>(last);
  // With five points and t = 0.6, along is 2.4: segment 2, 0.4 of the way to point 3. At t = 1 the
  // cap keeps i on the last segment with u = 1, so i + 1 stays in range and the result is the last
  // point.
  const int i = std::min(static_cast<int>(along), last - 1);
  const float u = along - static_cast<float>(i);
  // The end segments have no outer neighbour, so the end point itself stands in for it.
  const Vec3 p0 = points[static_cast<size_t>(std::max(i - 1, 0))];
  const Vec3 p1 = points[static_cast<size_t>(i)];
  const Vec3 p2 = points[static_cast<size_t>(i + 1)];
  const Vec3 p3 = points[static_cast<size_t>(std::min(i + 2, last))];
  const float u2 = u * u, u3 = u2 * u;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

void PathCamera::SetOrbitPath(Vec3 centre, float radius, float height, Vec3 finish) {
  path.clear();
  const Vec3 start = finish - centre;
  const float begin = std::atan2(start.x, start.z);
  for (int k = 0; k < 4; ++k) {
    const float a = begin + static_cast<float>(k) * 1.5707963f;
    const float h = height * (1 - static_cast<float>(k) / 4.0f);
    path.push_back(centre +
                   Vec3{std::sin(a) * radius, h + finish.y - centre.y, std::cos(a) * radius});
  }
  path.push_back(finish);
  lookPath.clear();
  lookAtPoint = centre;
}

void PathCamera::Start() {
  elapsed_ = 0;
  Place(0);
}

// A tap on the scene or any key but the back key, which keeps its meaning (pause). A tap on
// an interface element (a page opened meanwhile) is that element's.
bool PathCamera::SkipPressed() {
  using engine::Input;
  if (LevelHooks::instance && !LevelHooks::instance->TakesPlayerControls()) return false;
  if (Input::GetMouseButtonDown(0)) {
    const engine::EventSystem* ui = engine::EventSystem::current();
    if (!ui || !ui->IsPointerOverUI(Input::pointerPosition)) return true;
  }
  for (int k = 0; k < engine::kKeyCount; ++k) {
    const auto key = static_cast<engine::Key>(k);
    if (key != engine::Key::Escape && Input::GetKeyDown(key)) return true;
  }
  return false;
}

// Nothing skips while the game is paused, nor in the frame it resumes: the press that hit the
// pause page's Resume is still down then, over the scene once the page has gone.
void PathCamera::Update() {
  if (ended_) return;
  const bool paused = engine::Time::timeScale == 0;
  const bool justResumed = pausedBefore_;
  pausedBefore_ = paused;
  if (!paused && !justResumed && SkipPressed()) {
    if (onSkip) onSkip();
    StartGame();
    return;
  }
  elapsed_ += engine::Time::deltaTime;
  const float t = duration > 0 ? elapsed_ / duration : 1;
  Place(std::min(t, 1.0f));
  if (t >= 1) StartGame();
}

void PathCamera::Place(float t) {
  if (path.empty()) return;
  engine::Transform& me = transform();
  me.SetPosition(PointOnPath(path, t));
  Vec3 look = lookAtTarget ? lookAtTarget->transform().position() : lookAtPoint;
  // The look path is used when it has one point for each path point, so that the same t means the
  // same stage on both.
  if (lookPath.size() == path.size()) look = PointOnPath(lookPath, t);
  me.LookAt(look, engine::kUp);
}

void PathCamera::StartGame() {
  if (ended_) return;
  ended_ = true;
  if (LevelHooks* level = engine::Expected(LevelHooks::instance, "LevelHooks")) level->StartGame();
  engine::Destroy(gameObject());
}

}  // namespace game
