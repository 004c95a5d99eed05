#pragma once
// Handles the GL backend writes into Mesh::gpuId and Texture::gpuId. They are never reused
// in a process, so an asset that outlived one backend (a test's, a closed window's) is
// recognised as new by the next instead of being confused with another asset.

namespace engine {

inline unsigned NextGpuId() {
  static unsigned next = 0;
  return ++next;
}

}  // namespace engine
