#include "engine/render/gl/FrameScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

FrameScene FrameScene::Collect(const Engine& engine) {
  FrameScene s;
  for (const auto& object : engine.objects()) {
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    for (const auto& c : object->components()) {
      if (!c->isActiveAndEnabled()) continue;
      const Component* component = c.get();
      if (auto* m = dynamic_cast<const MeshRenderer*>(component)) {
        if (m->mesh) s.meshes.push_back(m);
      } else if (auto* t = dynamic_cast<const TrailRenderer*>(component)) {
        if (t->points().size() >= 2) s.trails.push_back(t);
      } else if (auto* p = dynamic_cast<const ParticleSystem*>(component)) {
        if (p->particleCount() > 0) s.particles.push_back(p);
      } else if (auto* cam = dynamic_cast<const Camera*>(component)) {
        s.cameras.push_back(cam);
      } else if (auto* l = dynamic_cast<const Light*>(component)) {
        if (!s.light || l->intensity > s.light->intensity) s.light = l;
      }
    }
  }
  std::stable_sort(s.cameras.begin(), s.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return s;
}

}  // namespace engine
