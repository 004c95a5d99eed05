#pragma once
// Routes pointer presses, drags and releases to the UI. The platform layer (or a test) calls
// PointerDown / PointerMove / PointerUp with screen pixels (origin top-left, y down) and a
// pointer id (the mouse, or one finger).
//
// A press goes to the topmost raycast-target graphic under the pointer (see UIDrawOrder),
// and from there up the parents to the first object with an enabled IPointerHandler
// component (Button, Slider, EventTrigger, a game control); every handler on that object
// hears it. That object then gets this pointer's drags and its release wherever the pointer
// goes; the click follows the release when the pointer is still over the same object.
// Dragging begins once the pointer has moved dragThreshold pixels from where it pressed.
// A pressed object that is deactivated or destroyed loses the press without a release.
//
// The event system of an engine is its subsystem: engine.Get<EventSystem>().
#include <map>

#include "engine/core/MathUtil.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Subsystem {
 public:
  float dragThreshold = 10;  // screen pixels

  // The event system of Engine::current(), or null without an engine.
  static EventSystem* current();

  void PointerDown(Vec2 screen, int pointerId = 0);
  void PointerMove(Vec2 screen, int pointerId = 0);
  void PointerUp(Vec2 screen, int pointerId = 0);

  // Whether a raycast-target graphic is under this screen point (3D clicks are not sent then).
  bool IsPointerOverUI(Vec2 screen) const;
  // The object of the topmost raycast-target graphic under the point, or null.
  GameObject* RaycastTopmost(Vec2 screen) const;
  // The object holding this pointer's press, or null.
  GameObject* pressTarget(int pointerId = 0) const;

  void OnObjectDestroyed(GameObject* object) override;
  void OnActiveChanged(GameObject* object, bool active) override;

 private:
  struct Press {
    GameObject* target;
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool dragging = false;
  };
  static GameObject* HandlerObject(GameObject* hit);
  PointerEventData EventFor(int pointerId, const Press& press, Vec2 screen) const;
  void DropPressesOn(GameObject* object);

  std::map<int, Press> presses_;
};

}  // namespace engine
