/*
 * Computes UI rectangles on demand by climbing the hierarchy: placement() asks ParentPlacement for
 * the enclosing space, which asks the next element up, until a canvas or the top ends the climb.
 * PlacementIn does the arithmetic for one level, and the rectangle and screen queries are built on
 * its result. Nothing is cached here, so a walk from the top down saves work by passing placements
 * along through PlacementIn.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// The space an element is laid out in: its nearest RectTransform above it, else the canvas.
RectTransform::Placement ParentPlacement(const GameObject& object) {
  // Ancestors with neither component are skipped, so their own offset and scale play no part.
  // RectTransform is tested first, so a nested canvas that has one still lays out its children.
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    const GameObject* above = t->gameObject();
    if (const auto* rt = above->GetDrawable<RectTransform>(Component::DrawRole::RectTransform))
      return rt->placement();
    if (above->GetDrawable<Canvas>(Component::DrawRole::Canvas)) break;
  }
  return RectTransform::CanvasPlacement();
}

}  // namespace

RectTransform::Placement RectTransform::CanvasPlacement() {
  return {Canvas::rect(), {0, 0}, {1, 1}};
}

RectTransform& RectTransform::Ensure(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return *object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Place(GameObject& object, Vec2 anchor, Vec2 size, Vec2 position) {
  RectTransform& rt = Ensure(object);
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return rt;
}

Vec2 RectTransform::anchoredPosition() const {
  const Vec3 p = transform().localPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  const Vec3 old = transform().localPosition();
  // Depth is carried over, since only x and y belong to the layout.
  transform().SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetPivot({0.5f, 0.5f});
  SetSizeDelta({0, 0});
  SetAnchoredPosition({0, 0});
}

Vec2 RectTransform::Placement::ToLocal(Vec2 canvasPoint) const {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const Vec2 d = canvasPoint - origin;
  return {std::abs(scale.x) > 1e-12f ? d.x / scale.x : kInf,
          std::abs(scale.y) > 1e-12f ? d.y / scale.y : kInf};
}

RectTransform::Placement RectTransform::placement() const {
  const GameObject& self = *gameObject();
  // A root canvas fills the canvas space whatever its own anchors, size or scale say.
  if (const Canvas* c = self.GetDrawable<Canvas>(DrawRole::Canvas); c && c->isRootCanvas())
    return CanvasPlacement();
  return PlacementIn(ParentPlacement(self));
}

RectTransform::Placement RectTransform::PlacementIn(const Placement& parent) const {
  const Rect area = parent.local;
  const Vec2 lo = area.min() + anchorMin_ * area.size();
  const Vec2 hi = area.min() + anchorMax_ * area.size();
  const Vec2 size = (hi - lo) + sizeDelta_;
  // Along x, with a parent from -100 to 100, anchors 0.25 and 0.75, sizeDelta 20, pivot 0.5 and
  // position 10: lo is -50, hi is 50, size is 120, the pivot lands at 10 and local.x is -60.
  const Vec2 pivotInParent = lo + (hi - lo) * pivot_ + anchoredPosition();
  const Vec3 s = transform().localScale();

  Placement out;
  out.local = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  out.origin = parent.ToCanvas(pivotInParent);
  out.scale = parent.scale * Vec2{s.x, s.y};
  return out;
}

Rect RectTransform::WorldRect() const {
  const Placement p = placement();
  const Vec2 a = p.ToCanvas(p.local.min());
  const Vec2 b = p.ToCanvas(p.local.max());
  // A negative scale swaps the corners, so they are sorted to keep width and height from going
  // negative.
  return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  return placement().ToLocal(Canvas::ScreenToCanvas(screen));
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  return WorldRect().Contains(Canvas::ScreenToCanvas(screen));
}

}  // namespace engine
