#pragma once
// Implemented by components that take pointer events (buttons, sliders, event triggers,
// the game's own on-screen controls). The object whose component takes the press also gets
// the drag and release of that pointer, wherever it moves; the click comes on release when
// the pointer is still over it.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}

 protected:
  ~IPointerHandler() = default;
};

}  // namespace engine
