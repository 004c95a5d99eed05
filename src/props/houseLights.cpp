/*
 * Swaps the material of the lights when the target's distance crosses one of two limits. lightsON
 * holds the last switch made, so the materials are touched on a crossing and not in each frame.
 */
#include "props/houseLights.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void houseLights::SetAll(const std::shared_ptr<engine::Material>& material) {
  for (engine::MeshRenderer* light : lights)
    if (light) light->SetMaterial(material);
}

void houseLights::Start() { SetAll(houseLightON); }

void houseLights::Update() {
  if (lights.empty() || !targetObj) return;
  const float d = glm::distance(transform().position(), targetObj->transform().position());
  if (d < onDistLessThan && !lightsON) {
    SetAll(houseLightON);
    lightsON = true;
  } else if (d > offDistGreaterThan && lightsON) {
    SetAll(houseLightOFF);
    lightsON = false;
    // A house with a single light goes fully dark, as one kept window would undo the switch.
    if (randomLeftOn && lights.size() > 1) {
      const int keep = engine::Random::Range(0, static_cast<int>(lights.size()));
      if (engine::MeshRenderer* light = lights[static_cast<size_t>(keep)])
        light->SetMaterial(houseLightON);
    }
  }
}

}  // namespace game
