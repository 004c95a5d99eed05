/*
 * Walks the engine's drawables once and sorts what is live into the lists of one frame. Collect
 * updates the MeshScene first, then skips disabled, destroyed or inactive entries and files the
 * rest by draw role. Cameras and canvases are put in drawing order at the end. The result holds
 * plain pointers into the scene, so it must not outlive the objects it names.
 */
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

FrameScene FrameScene::Collect(Engine& engine) {
  using Role = Component::DrawRole;
  FrameScene s;
  MeshScene& meshes = engine.Get<MeshScene>();
  meshes.Update();
  s.meshes = &meshes;
  const std::vector<Component*>& drawables = engine.drawables();
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < drawables.size(); ++i) {
    // At i = 0 this asks for entry 16 while the line below reads entry 8 to reach its object, so
    // each entry gets two turns of 8 steps before it is needed.
    PrefetchAhead(drawables, i, 2 * kAhead);
    // Its component was asked for a round ago; now the object.
    if (i + kAhead < drawables.size()) Prefetch(drawables[i + kAhead]->gameObject()->stateAddress());
    Component* c = drawables[i];
    const Role role = c->drawRole();
    if (!c->enabled() || c->destroyed()) continue;
    const GameObject* object = c->gameObject();
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    // The role alone decides each static_cast below, so a component must report the role that
    // matches its real type.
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
        // The strict comparison keeps the first of equally bright lights, so the choice does not
        // flicker between them.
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
  // Stable sorting keeps cameras of equal depth in the order of the walk, and so the same from
  // frame to frame.
  std::stable_sort(s.cameras.begin(), s.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  std::stable_sort(s.canvases.begin(), s.canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  return s;
}

}  // namespace engine
