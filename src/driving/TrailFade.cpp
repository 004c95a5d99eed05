#include "driving/TrailFade.h"

#include "engine/core/Engine.h"
#include "engine/render/TrailRenderer.h"

namespace game {

// Ending emission lets the point list run empty, which LateUpdate waits for; an object without a
// trail renderer goes too.
void TrailFade::Start() {
  if (auto* trail = GetComponent<engine::TrailRenderer>()) trail->emitting = false;
}

void TrailFade::LateUpdate() {
  const auto* trail = GetComponent<engine::TrailRenderer>();
  if (!trail || trail->points().empty()) engine::Destroy(gameObject());
}

}  // namespace game
