/*
 * Lists what the UI draws by filtering and sorting root canvases, then walking each one's
 * hierarchy depth first. A parent is appended before its children, so later entries lie on top.
 */
#include "engine/ui/UIDrawOrder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
void CollectFrom(GameObject* o, std::vector<GameObject*>& out) {
  if (!o->activeInHierarchy() || o->destroyed()) return;
  // A hidden group drops its whole subtree, while a disabled group component hides nothing.
  if (const auto* group = o->GetDrawable<CanvasGroup>(Component::DrawRole::CanvasGroup);
      group && group->enabled() && !group->shown())
    return;
  out.push_back(o);
  for (Transform* child : o->transform().children()) CollectFrom(child->gameObject(), out);
}
}  // namespace

std::vector<Canvas*> UIDrawOrder::Canvases(const Engine& engine) {
  std::vector<Canvas*> out;
  for (Canvas* c : engine.FindObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  // The stable sort keeps canvases of equal order in the sequence the engine returned them.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  return out;
}

std::vector<GameObject*> UIDrawOrder::Objects(const Canvas& canvas) {
  std::vector<GameObject*> out;
  Collect(canvas, out);
  return out;
}

void UIDrawOrder::Collect(const Canvas& canvas, std::vector<GameObject*>& out) {
  CollectFrom(canvas.gameObject(), out);
}

}  // namespace engine
