/*
 * Picks the camera to look through and converts between world space and screen pixels. The two
 * pixel conversions work straight from the transform, field of view and screen size rather than
 * from the matrices, so a change to the projection must be made in both places. Nothing is kept
 * between calls.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
Vec2 ScreenSize() {
  // At least 1 each way, so later divisions by the size stay finite.
  return {static_cast<float>(Screen::width > 0 ? Screen::width : 1),
          static_cast<float>(Screen::height > 0 ? Screen::height : 1)};
}
}  // namespace

Camera* Camera::main() {
  Engine* engine = Engine::current();
  if (!engine) return nullptr;
  Camera* tagged = nullptr;
  Camera* any = nullptr;
  // Asked for many times a frame: the engine keeps its cameras in the order of its objects.
  for (Component* component : engine->cameras()) {
    if (!component->isActiveAndEnabled()) continue;
    auto* c = static_cast<Camera*>(component);
    // Strictly greater, so among equal depths the first in the engine's list wins.
    if (!any || c->depth > any->depth) any = c;
    if (c->CompareTag("MainCamera") && (!tagged || c->depth > tagged->depth)) tagged = c;
  }
  return tagged ? tagged : any;
}

float Camera::aspect() const {
  const Vec2 s = ScreenSize();
  return s.x / s.y;
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  const Vec3 eye = t.position();
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

Mat4 Camera::ProjectionMatrix() const {
  return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec2 size = ScreenSize();
  const float ndcX = screen.x / size.x * 2 - 1;
  const float ndcY = 1 - screen.y / size.y * 2;  // screen y grows downwards
  const float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  // A point at depth 1: on a square screen with a 90 degree view, the middle of the right edge
  // gives (1, 0, 1).
  const Vec3 local{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1};
  const Transform& t = transform();
  const Vec3 dir = glm::normalize(t.rotation() * local);
  // Since local.z is 1, scaling the unnormalised vector by nearClipPlane lands exactly on the near
  // plane.
  return {t.position() + t.rotation() * (local * nearClipPlane), dir};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Transform& t = transform();
  const Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
  const Vec2 size = ScreenSize();
  // Level with the eye the division below would blow up, so the screen centre stands in.
  if (std::abs(local.z) < 1e-6f) return {size.x * 0.5f, size.y * 0.5f, local.z};
  const float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  const float ndcX = local.x / (local.z * tanHalf * aspect());
  const float ndcY = local.y / (local.z * tanHalf);
  return {(ndcX + 1) * 0.5f * size.x, (1 - ndcY) * 0.5f * size.y, local.z};
}

}  // namespace engine
