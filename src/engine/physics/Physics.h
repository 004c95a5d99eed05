#pragma once
// Scene-wide physics settings and queries, on the current engine's PhysicsWorld.
// Rays do not see trigger zones unless asked (queriesHitTriggers, or per query), and a ray
// that starts inside a collider does not hit that collider.
#include <limits>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr int kAllLayers = ~0;

  static Vec3 gravity();
  static void SetGravity(Vec3 g);
  // How near two colliders must come to count as touching; also the margin of new shapes.
  static float defaultContactOffset();
  static void SetDefaultContactOffset(float offset);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);

  // The nearest hit along the ray within maxDistance.
  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit = nullptr,
                      float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit* hit = nullptr, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider the ray enters within maxDistance, nearest first, each once.
  static std::vector<RaycastHit> RaycastAll(
      Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
      int layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
