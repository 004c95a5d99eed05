#include "content/ingame/RouteArrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void RouteArrow::Start() { image_ = GetComponent<engine::RawImage>(); }

float RouteArrow::TurnFor(Vec3 carAt, Vec3 view) const {
  const Vec2 at{carAt.x, carAt.z};
  Vec2 heading{view.x, view.z};
  if (glm::length(heading) < 1e-3f) heading = {0, 1};  // looking straight down: the screen's up
  return RoutePath::TurnTo(glm::normalize(heading), at, way.NextTarget(at));
}

void RouteArrow::LateUpdate() {
  if (!image_ || !image_->enabled() || !car || way.empty()) return;
  const engine::Camera* eye = engine::Camera::main();
  const Vec3 view = eye ? eye->transform().forward() : car->forward();
  const float want = TurnFor(car->position(), view);
  // Eased, so the arrow does not flick as the camera swings; the first frame shows it at once.
  const float step = engine::Clamp01(kTurnRate * engine::Time::unscaledDeltaTime);
  shown_ = placed_ ? shown_ + engine::DeltaAngle(shown_, want) * step : want;
  placed_ = true;
  if (ahead) image_->SetTexture(ahead);
  transform().SetLocalEulerAngles({0, 0, -shown_});
}

}  // namespace game
