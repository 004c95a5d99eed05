#pragma once
// Builds small canvases for the UI tests. Rectangles are given in canvas pixels of the
// 1280 x 720 reference screen; At() turns such a point into the screen pixel the pointer
// reports (origin top-left, y down).
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

inline Vec2 At(float x, float y) { return {x, 720 - y}; }

inline GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
  GameObject* o = GameObject::Create(name);
  o->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
  RectTransform::Ensure(*o);
  return o;
}

// An element with its lower-left corner at (x, y) of its parent's rectangle.
inline RectTransform& Place(GameObject* o, float x, float y, float w, float h) {
  RectTransform& rt = RectTransform::Ensure(*o);
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPivot({0, 0});
  rt.SetSizeDelta({w, h});
  rt.SetAnchoredPosition({x, y});
  return rt;
}

// An element with an Image, so the pointer can hit it.
inline GameObject* MakeImage(const std::string& name, GameObject* parent, float x, float y, float w,
                             float h) {
  GameObject* o = GameObject::Create(name, parent);
  Place(o, x, y, w, h);
  o->AddComponent<Image>();
  return o;
}

// Writes every pointer event it hears as "<object>.<event>".
class Probe : public Component, public IPointerHandler {
 public:
  explicit Probe(std::vector<std::string>& log) : log_(log) {}
  void OnPointerDown(const PointerEventData&) override { Note("Down"); }
  void OnPointerUp(const PointerEventData&) override { Note("Up"); }
  void OnPointerClick(const PointerEventData&) override { Note("Click"); }
  void OnBeginDrag(const PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(const PointerEventData& e) override {
    Note("Drag(" + std::to_string(static_cast<int>(e.delta.x)) + "," +
         std::to_string(static_cast<int>(e.delta.y)) + ")");
  }
  void OnEndDrag(const PointerEventData&) override { Note("EndDrag"); }

 private:
  void Note(const std::string& what) { log_.push_back(name() + "." + what); }
  std::vector<std::string>& log_;
};

}  // namespace uitest
