/*
 * Fits the light pool's strength to the scene's ambient light once, then shows or hides it with
 * the car's headlights.
 */
#include "content/vehicles/HeadlightPool.h"

#include <algorithm>

#include "driving/vehicleController.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Darker scenes get a stronger pool: luma 0 gives 0.9, clamped to 0.6; 0.3 gives 0.42; 1 is
// clamped to 0.2.
float HeadlightPool::StrengthUnder(const engine::Color& ambient) {
  const float luma = 0.3f * ambient.r + 0.59f * ambient.g + 0.11f * ambient.b;
  return std::clamp(0.9f - 1.6f * luma, 0.2f, 0.6f);
}

void HeadlightPool::Start() {
  if (!pool) return;
  // Its own copy: the strength depends on the scene this car drives in.
  look_ = std::make_shared<engine::Material>(*pool->material());
  engine::Color c = look_->color();
  c.a = StrengthUnder(engine::Light::ambient);
  look_->SetColor(c);
  pool->SetMaterial(look_);
}

void HeadlightPool::Update() {
  if (!pool || !car || car->headsON == shown_) return;
  shown_ = car->headsON;
  pool->SetEnabled(shown_);
}

}  // namespace game
