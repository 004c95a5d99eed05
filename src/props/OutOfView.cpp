/*
 * Projects the point with the main camera and compares it with the screen size; a point exactly on
 * the edge is still in view.
 */
#include "props/OutOfView.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

bool OutOfView(engine::Vec3 point) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Vec3 p = camera->WorldToScreenPoint(point);
  const float w = static_cast<float>(engine::Screen::width),
              h = static_cast<float>(engine::Screen::height);
  // The depth test is needed because a point behind the camera can project to coordinates inside
  // the screen.
  return p.z <= 0 || p.x < 0 || p.y < 0 || p.x > w || p.y > h;
}

}  // namespace game
