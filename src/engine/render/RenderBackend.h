#pragma once
// What draws a frame: the OpenGL backend in a window, or the null backend in headless runs.
// The game never talks to it; the host calls it once per frame after LateUpdate.
#include <string>

namespace engine {

class Engine;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Draws every camera's view of the scene and then the UI canvases.
  virtual void DrawFrame(Engine& engine) = 0;
  // Writes the last drawn frame as an image file; false when there is none or writing failed.
  virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
