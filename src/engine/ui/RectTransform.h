#pragma once
// Where a UI element sits inside its parent element (or, at the top, inside the canvas).
//
// The anchors are fractions of the parent's rectangle: anchorMin and anchorMax mark a
// region of it; sizeDelta is how much larger than that region the element is (with equal
// anchors: its size); pivot is the element's own point, as fractions of its size, that
// anchoredPosition places, measured from the anchors' point at the same fractions.
//
// anchoredPosition is kept in the object's Transform localPosition x and y, so tweens that
// move localPosition move UI panels; localScale x and y scale the element about its pivot.
// Rotation is left to the renderer and does not change the rectangles. The fields are set
// through setters, which tell the renderer (UiChanges), as do changes to the transform.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiChanges.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  RectTransform() { SetDrawRole(DrawRole::RectTransform); }
  ~RectTransform() override { UiChanges::Forget(*this); }

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v) { Set(anchorMin_, v); }
  void SetAnchorMax(Vec2 v) { Set(anchorMax_, v); }
  void SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
  }
  void SetPivot(Vec2 v) { Set(pivot_, v); }
  void SetSizeDelta(Vec2 v) { Set(sizeDelta_, v); }

  // The object's RectTransform, added when it has none.
  static RectTransform& Ensure(GameObject& object);
  // Ensure(object), anchored and pivoted at the same point of its parent, of `size`, at `position`.
  static RectTransform& Place(GameObject& object, Vec2 anchor, Vec2 size, Vec2 position);

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // Anchors, pivot and offsets set so the element fills its parent exactly.
  void Stretch();

  // The element's space: origin at its pivot, in the element's own (unscaled) units, and the
  // map from it to canvas space.
  struct Placement {
    Rect local;
    Vec2 origin{0, 0};
    Vec2 scale{1, 1};
    Vec2 ToCanvas(Vec2 p) const { return origin + scale * p; }
    Vec2 ToLocal(Vec2 canvasPoint) const;  // unreachable (infinite) when scaled to nothing
  };
  Placement placement() const;
  // The placement inside a parent element placed at `parent` (what placement() works out for
  // the element's own parent), for walks that already know it.
  Placement PlacementIn(const Placement& parent) const;
  // The space the whole canvas lays its elements out in.
  static Placement CanvasPlacement();

  // The element's rectangle in its own space (origin at the pivot).
  Rect rect() const { return placement().local; }
  // The element's rectangle in canvas reference pixels (origin bottom-left, y up).
  Rect WorldRect() const;
  // A screen pixel (origin top-left, y down) in the element's own space.
  Vec2 ScreenToLocal(Vec2 screen) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // Renderer bookkeeping: where the renderer keeps the element's placement.
  mutable UiSlot drawSlot;

 private:
  // Sets a placement field, telling the renderer when it really changed.
  void Set(Vec2& field, Vec2 value) {
    if (field == value) return;
    field = value;
    UiChanges::Placement(*this);
  }

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
