#pragma once
// Gives a render backend its turn in the engine's frame: drawing comes after LateUpdate and
// before deferred destruction and scene loads, so the picture shows the frame's final state.
#include "engine/core/Subsystem.h"

namespace engine {

class Engine;
class RenderBackend;

class FrameDrawer : public Subsystem {
 public:
  FrameDrawer(Engine& engine, RenderBackend& backend) : engine_(engine), backend_(backend) {}
  // Adds a drawer for `backend` to `engine` (the backend must outlive the engine).
  static void Install(Engine& engine, RenderBackend& backend);
  void Draw() override;

 private:
  Engine& engine_;
  RenderBackend& backend_;
};

}  // namespace engine
