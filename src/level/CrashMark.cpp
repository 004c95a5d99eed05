#include "level/CrashMark.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
const engine::Color kFlash{1.0f, 0.1f, 0.05f, 1};
}  // namespace

CrashMark* CrashMark::Mark(engine::GameObject* hit) {
  // A collider child (a car's body box) has no surfaces: its owner is what was hit.
  while (hit && hit->GetComponentsInChildren<engine::MeshRenderer>().empty())
    hit = hit->transform().parent() ? hit->transform().parent()->gameObject() : nullptr;
  if (!hit) return nullptr;
  if (auto* old = hit->GetComponent<CrashMark>()) return old;
  return hit->AddComponent<CrashMark>();
}

// Each surface gets a material of its own, so only the hit object flashes.
void CrashMark::Start() {
  for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
    for (size_t i = 0; i < r->materials().size(); ++i)
      if (engine::Material* m = r->MaterialInstance(i))
        surfaces_.push_back({m, m->emissionColor()});
  Show(true);
}

void CrashMark::Update() {
  age_ += engine::Time::unscaledDeltaTime;
  if (age_ >= seconds) {
    if (engine::Engine* e = engine::Engine::current()) e->Destroy(this);
    return;
  }
  Show(std::fmod(age_ * kFlashesPerSecond, 1.0f) < 0.5f);
}

void CrashMark::OnDestroy() { Show(false); }

void CrashMark::Show(bool on) {
  lit_ = on;
  for (const Surface& s : surfaces_) s.material->SetEmissionColor(on ? kFlash : s.emission);
}

}  // namespace game
