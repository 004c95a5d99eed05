#pragma once
// The root of a screen-space UI tree. UI is laid out in reference pixels of a 1280 x 720
// design; the canvas scales it to the screen by
//   scaleFactor = min(Screen::width / 1280, Screen::height / 720)
// so the whole design area is always on screen, and a screen of another shape gives the
// canvas extra room along its longer side (anchored elements spread into it).
// Canvas space has its origin at the lower-left corner and y upwards; its size is
// screen size / scaleFactor. Canvases with a higher sortingOrder draw over lower ones; equal
// orders draw in creation order. A canvas inside another canvas belongs to the outer one.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiChanges.h"

namespace engine {

class Canvas : public Component {
 public:
  Canvas() { SetDrawRole(DrawRole::Canvas); }
  static constexpr Vec2 kReferenceResolution{1280, 720};

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    UiChanges::Structure();
  }

  // The geometry depends only on the screen, so it is the same for every canvas.
  static float scaleFactor();
  // Size of the canvas in reference pixels.
  static Vec2 size();
  static Rect rect() { return {0, 0, size().x, size().y}; }

  // Screen pixel (origin top-left, y down) to canvas point (origin bottom-left, y up).
  static Vec2 ScreenToCanvas(Vec2 screen);
  static Vec2 CanvasToScreen(Vec2 canvas);

  // No other Canvas above it in the hierarchy.
  bool isRootCanvas() const;
  // The outermost canvas above `object` (itself included), or null.
  static Canvas* RootCanvasOf(const GameObject* object);

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
