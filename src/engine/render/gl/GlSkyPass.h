#pragma once
// The sky behind a camera's view: a gradient from the camera's clear colour overhead to its
// haze colour at the horizon (Camera::skyHorizon), drawn after the solid surfaces at the far
// depth, so only the pixels they left open are filled. The colours are worked out per row of
// a strip across the screen from the camera's own rays, so the horizon sits where the ground
// meets the sky at any pitch. One draw call.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/gl/GlShader.h"

namespace engine {

class Camera;

class GlSkyPass {
 public:
  GlSkyPass() = default;
  GlSkyPass(const GlSkyPass&) = delete;
  GlSkyPass& operator=(const GlSkyPass&) = delete;
  ~GlSkyPass();

  bool Init(std::string& error);
  // Returns the draw calls made (0 for a camera without a sky).
  int Draw(const Camera& camera);
  static constexpr int kRows = 14;
  // The colour at elevation `up` (the sine of the angle above the horizon).
  static Color At(const Camera& camera, float up);

 private:
  struct Vertex {
    float x, y;
    float rgb[3];
  };
  std::vector<Vertex> strip_;
  GlShader shader_;
  unsigned vao_ = 0, vbo_ = 0;
};

}  // namespace engine
