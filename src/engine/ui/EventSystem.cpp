/*
 * Turns raw pointer input into handler calls, with one Press record per pointer id. PointerDown
 * finds the handler object under the pointer and stores it; PointerMove and PointerUp then work
 * from that record, wherever the pointer is. Handlers may deactivate or destroy objects, which
 * removes presses in the middle of a call, so records are looked up again or copied around each
 * send.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIDrawOrder.h"

namespace engine {

namespace {

IPointerHandler* LiveHandler(Component* c) {
  if (!c->isActiveAndEnabled()) return nullptr;
  return dynamic_cast<IPointerHandler*>(c);
}

// Calls `call` on each live handler of `target`; a handler may switch the others off.
template <class F>
void Send(GameObject* target, const PointerEventData& data, F call) {
  // An object that went inactive between two sends of one release hears nothing more.
  if (!target || !target->activeInHierarchy()) return;
  std::vector<Component*> receivers;
  for (const auto& c : target->components())
    if (LiveHandler(c.get())) receivers.push_back(c.get());
  // The list was gathered first, so changes to the object's components do not disturb this loop;
  // each handler is tested again because an earlier one may have disabled it.
  for (Component* c : receivers)
    if (IPointerHandler* h = LiveHandler(c)) call(*h, data);
}

}  // namespace

EventSystem* EventSystem::current() {
  return Engine::current() ? &Engine::current()->Get<EventSystem>() : nullptr;
}

GameObject* EventSystem::RaycastTopmost(Vec2 screen) const {
  const Engine* engine = Engine::current();
  if (!engine) return nullptr;
  const Vec2 point = Canvas::ScreenToCanvas(screen);
  const std::vector<Canvas*> canvases = UIDrawOrder::Canvases(*engine);
  // Both lists are walked backwards, so what is drawn last is hit first.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const std::vector<GameObject*> objects = UIDrawOrder::Objects(**c);
    for (auto o = objects.rbegin(); o != objects.rend(); ++o)
      for (const Graphic* g : (*o)->GetComponents<Graphic>())
        if (g->HitsCanvasPoint(point)) return *o;
  }
  return nullptr;
}

bool EventSystem::IsPointerOverUI(Vec2 screen) const { return RaycastTopmost(screen) != nullptr; }

GameObject* EventSystem::HandlerObject(GameObject* hit) {
  // A hit on a label inside a button climbs to the button. Objects whose handlers are all disabled
  // are passed over.
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject()->components())
      if (LiveHandler(c.get())) return t->gameObject();
  return nullptr;
}

GameObject* EventSystem::pressTarget(int pointerId) const {
  const auto it = presses_.find(pointerId);
  return it == presses_.end() ? nullptr : it->second.target;
}

PointerEventData EventSystem::EventFor(int pointerId, const Press& press, Vec2 screen) const {
  PointerEventData e;
  e.pointerId = pointerId;
  e.position = screen;
  // Measured from the last stored position, so callers must build the event before updating
  // lastPosition.
  e.delta = screen - press.lastPosition;
  e.pressPosition = press.pressPosition;
  e.pointerPress = press.target;
  // A fresh raycast, so this may differ from the pressed object or be null.
  e.pointerEnter = RaycastTopmost(screen);
  e.dragging = press.dragging;
  return e;
}

void EventSystem::PointerDown(Vec2 screen, int pointerId) {
  presses_.erase(pointerId);  // a press without its release (lost focus) is forgotten
  GameObject* target = HandlerObject(RaycastTopmost(screen));
  if (!target) return;
  const Press press{target, screen, screen};
  // Stored before the send, so a handler that deactivates its object also removes the press.
  presses_[pointerId] = press;
  Send(target, EventFor(pointerId, press, screen),
       [](IPointerHandler& h, const PointerEventData& e) { h.OnPointerDown(e); });
}

void EventSystem::PointerMove(Vec2 screen, int pointerId) {
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return;
  Press& press = it->second;
  GameObject* target = press.target;
  // With a threshold of 10, a move from (100, 100) to (106, 108) is exactly 10 pixels and starts
  // the drag.
  if (!press.dragging && glm::distance(screen, press.pressPosition) >= dragThreshold) {
    press.dragging = true;
    Send(target, EventFor(pointerId, press, screen),
         [](IPointerHandler& h, const PointerEventData& e) { h.OnBeginDrag(e); });
  }
  // A handler may have dropped the press (by deactivating its object).
  it = presses_.find(pointerId);
  // The target is compared as well, since the handler may have caused a new press under the same
  // id.
  if (it == presses_.end() || it->second.target != target) return;
  // lastPosition is still the old one after OnBeginDrag, so the move that starts a drag also sends
  // its first OnDrag.
  if (it->second.dragging && screen != it->second.lastPosition) {
    const PointerEventData e = EventFor(pointerId, it->second, screen);
    // Updated before the send, because the handler may remove this entry.
    it->second.lastPosition = screen;
    Send(target, e, [](IPointerHandler& h, const PointerEventData& d) { h.OnDrag(d); });
  } else {
    // Small moves count too: going from x = 100 to 106 and then 112, the first OnDrag has a delta
    // of 6, not 12.
    it->second.lastPosition = screen;
  }
}

void EventSystem::PointerUp(Vec2 screen, int pointerId) {
  PointerMove(screen, pointerId);  // the last stretch of a drag
  const auto it = presses_.find(pointerId);
  if (it == presses_.end()) return;
  // Copied and erased before the sends, so handlers already find the pointer free and may start a
  // new press.
  const Press press = it->second;
  presses_.erase(it);
  const PointerEventData e = EventFor(pointerId, press, screen);
  Send(press.target, e, [](IPointerHandler& h, const PointerEventData& d) { h.OnPointerUp(d); });
  // Handler objects are compared, not the graphics hit, so pressing a button's label and releasing
  // on its background is a click. A drag does not prevent the click.
  if (HandlerObject(e.pointerEnter) == press.target)
    Send(press.target, e,
         [](IPointerHandler& h, const PointerEventData& d) { h.OnPointerClick(d); });
  // OnEndDrag comes last, after the release and any click.
  if (press.dragging)
    Send(press.target, e, [](IPointerHandler& h, const PointerEventData& d) { h.OnEndDrag(d); });
}

void EventSystem::DropPressesOn(GameObject* object) {
  std::erase_if(presses_, [object](const auto& entry) {
    const GameObject* target = entry.second.target;
    // Switching off a panel also drops presses on the controls inside it.
    return target == object || target->transform().IsChildOf(&object->transform());
  });
}

void EventSystem::OnObjectDestroyed(GameObject* object) { DropPressesOn(object); }

void EventSystem::OnActiveChanged(GameObject* object, bool active) {
  if (!active) DropPressesOn(object);
}

}  // namespace engine
