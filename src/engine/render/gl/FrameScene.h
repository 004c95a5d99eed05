#pragma once
// Everything one frame draws, gathered in a single walk over the scene: the cameras in
// drawing order, the light, and the live renderers and effects. No OpenGL here.
#include <vector>

namespace engine {

class Camera;
class Engine;
class Light;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;

struct FrameScene {
  std::vector<const Camera*> cameras;  // rising depth; equal depths in scene order
  const Light* light = nullptr;        // the brightest enabled light, or none
  std::vector<const MeshRenderer*> meshes;
  std::vector<const TrailRenderer*> trails;
  std::vector<const ParticleSystem*> particles;

  static FrameScene Collect(const Engine& engine);
};

}  // namespace engine
