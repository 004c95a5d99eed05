#pragma once
// Identical meshes are built once and shared. Every cone of one height, every barrier of one
// size is then the same Mesh, and the renderer draws all of them in one instanced batch
// (each keeps its own colours, which live in its materials). A shared mesh must not be
// changed after it is built. The meshes stay for the run: a level set uses a few dozen sizes,
// and the next scene that needs them finds them built and already on the GPU.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace game {

class SharedMesh {
 public:
  using Builder = std::function<std::shared_ptr<engine::Mesh>()>;

  // The mesh of this kind with these parameters, built by `build` the first time.
  static std::shared_ptr<engine::Mesh> Get(std::string_view kind,
                                           std::initializer_list<float> params,
                                           const Builder& build);
  static int count();  // meshes built so far
};

}  // namespace game
