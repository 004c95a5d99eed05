#pragma once
// Base of everything drawn on a canvas. A graphic with raycastTarget on is what the pointer
// hits: the event system finds the topmost one under the pointer and hands the event to the
// nearest handler at or above it. What it looks like is set through setters, which tell the
// renderer (UiChanges), so an unchanged graphic costs nothing to draw again.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiChanges.h"

namespace engine {

class RectTransform;
class Selectable;

class Graphic : public Component {
 public:
  ~Graphic() override { UiChanges::Forget(*this); }
  bool raycastTarget = true;

  const Color& color() const { return color_; }
  void SetColor(const Color& c) { Set(color_, c); }

  // Renderer bookkeeping: the control that tints this graphic, valid for the interface build
  // numbered `build`, and where the renderer keeps the graphic's triangles.
  struct DrawTint {
    unsigned build = 0;
    const Selectable* control = nullptr;
  };
  mutable DrawTint drawTint;
  mutable UiSlot drawSlot;

  RectTransform* rectTransform() const;
  // Active, enabled, a raycast target and covering this canvas point.
  bool HitsCanvasPoint(Vec2 canvasPoint) const;

 protected:
  // Sets a field that changes the look, telling the renderer when it really changed.
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    UiChanges::Look(*this);
  }

 private:
  Color color_ = Color::white;
};

}  // namespace engine
