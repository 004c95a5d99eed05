/*
 * Converts between screen pixels and canvas units, and finds the outermost canvas of an object.
 * Both conversions use one scale for x and y and flip y.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace engine {

namespace {
Vec2 ScreenSize() {
  // At least one pixel each way keeps the scale above zero, as it is divided by.
  return {static_cast<float>(std::max(Screen::width, 1)),
          static_cast<float>(std::max(Screen::height, 1))};
}
}  // namespace

float Canvas::scaleFactor() {
  const Vec2 s = ScreenSize();
  // A 1600 x 720 screen gives min(1.25, 1) = 1, so the canvas is 1600 units wide.
  return std::min(s.x / kReferenceResolution.x, s.y / kReferenceResolution.y);
}

Vec2 Canvas::size() { return ScreenSize() / scaleFactor(); }

Vec2 Canvas::ScreenToCanvas(Vec2 screen) {
  const float k = scaleFactor();
  return {screen.x / k, (ScreenSize().y - screen.y) / k};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) {
  const float k = scaleFactor();
  return {canvas.x * k, ScreenSize().y - canvas.y * k};
}

bool Canvas::isRootCanvas() const { return RootCanvasOf(gameObject()) == this; }

Canvas* Canvas::RootCanvasOf(const GameObject* object) {
  Canvas* found = nullptr;
  for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetDrawable<Canvas>(DrawRole::Canvas)) found = c;
  return found;
}

}  // namespace engine
