#pragma once
// Everything one frame draws, gathered in a single walk over the scene: the cameras in
// drawing order, the light, the live renderers and effects, and the interface's root canvases
// in drawing order. No OpenGL here.
#include <vector>

#include "engine/core/MathUtil.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class Light;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;

struct FrameScene {
  std::vector<const Camera*> cameras;  // rising depth; equal depths in scene order
  const Light* light = nullptr;        // the brightest enabled light, or none
  std::vector<const MeshRenderer*> meshes;
  std::vector<Mat4> meshMatrices;  // each mesh renderer's object to world, in step with meshes
  std::vector<const TrailRenderer*> trails;
  std::vector<const ParticleSystem*> particles;
  std::vector<Canvas*> canvases;  // rising sortingOrder, as UIDrawOrder::Canvases

  static FrameScene Collect(const Engine& engine);
};

}  // namespace engine
