#include "engine/render/gl/FrameScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/MeshScene.h"
#include "engine/render/gl/Prefetch.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

unsigned touched = 0;  // what the reads of TouchDrawables added up to, so they are not left out

// Stable and in place: the lists are a few long, and std::stable_sort's buffer would be a
// heap allocation every frame.
template <class T, class Less>
void SortFew(std::vector<T>& list, Less less) {
  for (size_t i = 1; i < list.size(); ++i)
    for (size_t j = i; j > 0 && less(list[j], list[j - 1]); --j) std::swap(list[j], list[j - 1]);
}

// The drawables are few and each is a walk from the component to its object: the components
// are read in one pass, then the objects, so their misses overlap (see Touch).
void TouchDrawables(const std::vector<Component*>& drawables) {
  unsigned sum = 0;
  for (const Component* c : drawables) Touch(c, sizeof(Component), sum);
  for (const Component* c : drawables) Touch(c->gameObject()->stateAddress(), 1, sum);
  touched = sum;
}

}  // namespace

FrameScene FrameScene::Collect(Engine& engine) {
  FrameScene s;
  Collect(engine, s);
  return s;
}

void FrameScene::Collect(Engine& engine, FrameScene& s) {
  using Role = Component::DrawRole;
  s.cameras.clear();
  s.trails.clear();
  s.particles.clear();
  s.canvases.clear();
  s.light = nullptr;
  MeshScene& meshes = engine.Get<MeshScene>();
  meshes.Update();
  s.meshes = &meshes;
  const std::vector<Component*>& drawables = engine.drawables();
  TouchDrawables(drawables);
  for (Component* c : drawables) {
    const Role role = c->drawRole();
    if (!c->enabled() || c->destroyed()) continue;
    const GameObject* object = c->gameObject();
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    switch (role) {
      case Role::Trail:
        if (auto* t = static_cast<const TrailRenderer*>(c); t->points().size() >= 2)
          s.trails.push_back(t);
        break;
      case Role::Particles:
        if (auto* p = static_cast<const ParticleSystem*>(c); p->particleCount() > 0)
          s.particles.push_back(p);
        break;
      case Role::Camera:
        s.cameras.push_back(static_cast<const Camera*>(c));
        break;
      case Role::Light:
        if (auto* l = static_cast<const Light*>(c); !s.light || l->intensity > s.light->intensity)
          s.light = l;
        break;
      case Role::Canvas:
        if (auto* canvas = static_cast<Canvas*>(c); canvas->isRootCanvas())
          s.canvases.push_back(canvas);
        break;
      default:
        break;
    }
  }
  SortFew(s.cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  SortFew(s.canvases,
          [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
}

}  // namespace engine
