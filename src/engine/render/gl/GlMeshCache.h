#pragma once
// GPU copies of meshes: one vertex array per mesh with interleaved position, normal and
// texture coordinate with the vertex's sub-mesh as third component (locations 0, 1, 2), and
// its index buffer. Uploaded on first use and
// again after Mesh::Apply(). The instance attributes (locations 3 and up) are switched on in
// every vertex array here; the mesh pass points them into its instance buffer per batch.
#include <unordered_map>

namespace engine {

class Mesh;

struct GlMesh {
  unsigned vao = 0;
  unsigned vbo = 0;
  unsigned ebo = 0;
  int indexCount = 0;
};

class GlMeshCache {
 public:
  static constexpr int kFirstInstanceAttribute = 3;
  // Three placement rows, the slots' colours, their emissions, the tiling (see MeshInstance).
  static constexpr int kInstanceAttributes = 6;

  GlMeshCache() = default;
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;
  ~GlMeshCache();

  // Null for a mesh without triangles.
  const GlMesh* Get(const Mesh& mesh);
  // Whether the mesh is on the GPU as it is now.
  bool Has(const Mesh& mesh) const;
  void Release(unsigned gpuId);

 private:
  struct Entry {
    GlMesh gl;
    const Mesh* owner;
  };
  static void Upload(const Mesh& mesh, GlMesh& gl);
  static void Free(GlMesh& gl);

  std::unordered_map<unsigned, Entry> entries_;
};

}  // namespace engine
