/*
 * Registers a subsystem that forwards the engine's draw step to a render backend, holding both by
 * reference.
 */
#include "engine/window/FrameDrawer.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"

namespace engine {

void FrameDrawer::Install(Engine& engine, RenderBackend& backend) {
  engine.Add(std::make_unique<FrameDrawer>(engine, backend));
}

void FrameDrawer::Draw() { backend_.DrawFrame(engine_); }

}  // namespace engine
