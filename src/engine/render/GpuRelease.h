#pragma once
// The renderer keeps GPU copies of textures and meshes and records their handles in the
// assets' `gpuId` slots. When an asset goes away its destructor hands the handle back through
// these hooks, so the renderer can free it; without a renderer they stay empty.

namespace engine {

struct GpuRelease {
  static inline void (*texture)(unsigned gpuId) = nullptr;
  static inline void (*mesh)(unsigned gpuId) = nullptr;
};

}  // namespace engine
