#pragma once
// Clicks on 3D objects: a press that no UI element takes becomes a ray from the main camera
// through the pointer, and the object it hits first hears OnMouseDown on all its enabled
// components. What the ray hits is asked of a ray cast installed by the physics layer (its
// colliders decide what can be clicked); until one is installed nothing is clicked.
#include <functional>

#include "engine/core/MathUtil.h"
#include "engine/render/Ray.h"

namespace engine {

class Engine;
class GameObject;

class ObjectPicker {
 public:
  // The object of the nearest collider along the ray within maxDistance, or null.
  using Raycast = std::function<GameObject*(const Ray& ray, float maxDistance)>;

  static void SetRaycast(Raycast raycast) { raycast_ = std::move(raycast); }
  static bool hasRaycast() { return static_cast<bool>(raycast_); }

  // For a press at a screen pixel: the clicked object (after sending it OnMouseDown), or
  // null when the UI took the press, there is no camera or ray cast, or nothing was hit.
  static GameObject* Press(Engine& engine, Vec2 screen);
  // Sends OnMouseDown to the object's enabled components, as a press on it does.
  static void Click(GameObject* hit);
  // Told of every object a press hits, before it hears the click (a recording of the run).
  static inline std::function<void(GameObject* hit)> onClick;

 private:
  static inline Raycast raycast_;
};

}  // namespace engine
