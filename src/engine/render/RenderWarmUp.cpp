/*
 * Gathers warm-up requests in one shared asked_ until the renderer collects them with Take.
 * Requests made while no renderer is set are dropped. An accepted one raises busy_, which Take
 * leaves set: SetBusy or SetRenderer(false) has to lower it.
 */
#include "engine/render/RenderWarmUp.h"

#include <utility>

namespace engine {

namespace {
RenderWarmUp::Asked asked_;  // what was asked since the renderer last looked
}

void RenderWarmUp::Request() {
  if (!renderer_) return;
  asked_.scene = true;
  busy_ = true;
}

void RenderWarmUp::Add(std::shared_ptr<Mesh> mesh) {
  if (!mesh || !renderer_) return;
  asked_.meshes.push_back(std::move(mesh));
  busy_ = true;
}

void RenderWarmUp::Add(std::shared_ptr<Texture> texture, bool interface) {
  if (!texture || !renderer_) return;
  asked_.textures.emplace_back(std::move(texture), interface);
  busy_ = true;
}

void RenderWarmUp::SetRenderer(bool present) {
  renderer_ = present;
  if (!present) {
    asked_ = {};
    busy_ = false;
  }
}

// Leaves an empty record behind, so each request is handed out once.
RenderWarmUp::Asked RenderWarmUp::Take() { return std::exchange(asked_, {}); }

}  // namespace engine
