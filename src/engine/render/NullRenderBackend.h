#pragma once
// Draws nothing: headless runs and tests. Counts the frames it was asked for.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
 public:
  void DrawFrame(Engine& engine) override;
  // There is no picture to save.
  bool SaveScreenshot(const std::string& path) override;
  int framesDrawn() const { return framesDrawn_; }

 private:
  int framesDrawn_ = 0;
};

}  // namespace engine
