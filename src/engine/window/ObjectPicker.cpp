/*
 * Resolves a screen press to one active object: the UI is asked first, then the installed ray
 * cast, and Click passes the hit on to its components.
 */
#include "engine/window/ObjectPicker.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

GameObject* ObjectPicker::Press(Engine& engine, Vec2 screen) {
  if (!raycast_) return nullptr;
  engine.MakeCurrent();
  if (engine.Get<EventSystem>().IsPointerOverUI(screen)) return nullptr;
  const Camera* camera = Camera::main();
  if (!camera) return nullptr;
  // The far clip plane bounds the ray, so objects beyond the camera's view distance are not hit.
  GameObject* hit = raycast_(camera->ScreenPointToRay(screen), camera->farClipPlane);
  if (!hit || !hit->activeInHierarchy()) return nullptr;
  if (onClick) onClick(hit);
  Click(hit);
  return hit;
}

void ObjectPicker::Click(GameObject* hit) {
  // Tested again after Press because onClick may have deactivated the object.
  if (!hit || !hit->activeInHierarchy()) return;
  // A component may switch the others off while it handles the click.
  std::vector<Component*> receivers;
  for (const auto& c : hit->components())
    if (c->isActiveAndEnabled()) receivers.push_back(c.get());
  for (Component* c : receivers)
    if (c->isActiveAndEnabled()) c->OnMouseDown();
}

}  // namespace engine
