#pragma once
// Everything one frame draws, gathered in a single walk over the scene: the cameras in
// drawing order, the light, the effects, and the interface's root canvases in drawing order.
// The mesh renderers are kept by the engine's MeshScene, brought up to date here. No OpenGL.
#include <vector>

#include "engine/core/MathUtil.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class Light;
class MeshScene;
class ParticleSystem;
class TrailRenderer;

struct FrameScene {
  std::vector<const Camera*> cameras;  // rising depth; equal depths in scene order
  const Light* light = nullptr;        // the brightest enabled light, or none
  const MeshScene* meshes = nullptr;   // never null after Collect
  std::vector<const TrailRenderer*> trails;
  std::vector<const ParticleSystem*> particles;
  std::vector<Canvas*> canvases;  // rising sortingOrder, as UIDrawOrder::Canvases

  static FrameScene Collect(Engine& engine);
  // The same into `into`, whose lists keep their room from the last frame.
  static void Collect(Engine& engine, FrameScene& into);
};

}  // namespace engine
