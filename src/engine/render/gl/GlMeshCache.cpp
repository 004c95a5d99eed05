/*
 * Packs a mesh's separate arrays into interleaved GPU buffers and finds them again by the id
 * stored in the mesh. Get() is the way in: it gives an unknown mesh an id, uploads it and notes
 * the revision sent, so later calls upload again only when the revision has changed. Release() and
 * the destructor delete the GL objects, which needs the context to be current.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GpuIds.h"

namespace engine {

namespace {
constexpr int kFloatsPerVertex = 9;

// The sub-mesh each vertex is drawn in (the first that uses it).
std::vector<float> SubMeshOfVertices(const Mesh& m) {
  // -1 marks a vertex no sub-mesh has claimed yet; the first claim stays, as later ones find 0 or
  // more.
  std::vector<float> owner(m.positions.size(), -1);
  for (int s = 0; s < m.subMeshCount(); ++s) {
    const SubMesh sub = m.GetSubMesh(s);
    // Clamped, so a range that runs past the index list reads nothing beyond it.
    const size_t end = std::min<size_t>(m.indices.size(), size_t{sub.indexStart} + sub.indexCount);
    for (size_t i = sub.indexStart; i < end; ++i)
      if (m.indices[i] < owner.size() && owner[m.indices[i]] < 0)
        owner[m.indices[i]] = static_cast<float>(s);
  }
  for (float& o : owner) o = std::max(o, 0.0f);
  return owner;
}
}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [id, e] : entries_) Free(e.gl);
}

void GlMeshCache::Free(GlMesh& gl) {
  glDeleteVertexArrays(1, &gl.vao);
  glDeleteBuffers(1, &gl.vbo);
  glDeleteBuffers(1, &gl.ebo);
  // Back to zero names, which Upload() takes as the sign to generate new ones.
  gl = {};
}

void GlMeshCache::Upload(const Mesh& m, GlMesh& gl) {
  std::vector<float> data;
  data.reserve(m.positions.size() * kFloatsPerVertex);
  const bool hasNormals = m.normals.size() == m.positions.size();
  const bool hasUvs = m.uvs.size() == m.positions.size();
  const std::vector<float> subMesh = SubMeshOfVertices(m);
  for (size_t i = 0; i < m.positions.size(); ++i) {
    const Vec3 p = m.positions[i];
    const Vec3 n = hasNormals ? m.normals[i] : Vec3{0, 1, 0};
    const Vec2 uv = hasUvs ? m.uvs[i] : Vec2{0, 0};
    data.insert(data.end(), {p.x, p.y, p.z, subMesh[i], n.x, n.y, n.z, uv.x, uv.y});
  }
  // Indices that point past the vertices would read outside the buffer; drop their faces.
  std::vector<uint32_t> indices;
  indices.reserve(m.indices.size());
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    const bool inside = a < m.positions.size() && b < m.positions.size() && c < m.positions.size();
    // A bad face becomes 0, 0, 0, which has no area and draws nothing. It keeps its three places
    // because the sub-meshes' index ranges count on them: with 4 vertices, 0, 1, 9 turns into 0,
    // 0, 0 and the next face still starts at index 3.
    indices.insert(indices.end(), {inside ? a : 0, inside ? b : 0, inside ? c : 0});
  }
  if (!gl.vao) {
    glGenVertexArrays(1, &gl.vao);
    glGenBuffers(1, &gl.vbo);
    glGenBuffers(1, &gl.ebo);
  }
  glBindVertexArray(gl.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound by now; drawing then needs only the
  // vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  // 9 floats make 36 bytes: position and sub-mesh at 0, normal at 16, texture coordinate at 28.
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);  // position, sub-mesh
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(4 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(7 * sizeof(float)));
  for (int i = 0; i < kInstanceAttributes; ++i) {
    glEnableVertexAttribArray(static_cast<GLuint>(kFirstInstanceAttribute + i));
    glVertexAttribDivisor(static_cast<GLuint>(kFirstInstanceAttribute + i), 1);
  }
  glBindVertexArray(0);
  gl.indexCount = static_cast<int>(indices.size());
}

const GlMesh* GlMeshCache::Get(const Mesh& m) {
  auto it = entries_.find(m.gpuId);
  // A different owner under the same id means the id came from another mesh, so this one gets its
  // own entry and leaves the other's buffers alone.
  if (it == entries_.end() || it->second.owner != &m) {
    m.gpuId = NextGpuId();
    it = entries_.emplace(m.gpuId, Entry{{}, &m}).first;
    Upload(m, it->second.gl);
    m.gpuRevision = m.revision();
  } else if (m.gpuRevision != m.revision()) {
    Upload(m, it->second.gl);
    m.gpuRevision = m.revision();
  }
  // The entry of an empty mesh stays, so it is not uploaded again on each call. The pointer holds
  // until the entry is released, as later inserts do not move map elements.
  return it->second.gl.indexCount > 0 ? &it->second.gl : nullptr;
}

bool GlMeshCache::Has(const Mesh& m) const {
  auto it = entries_.find(m.gpuId);
  return it != entries_.end() && it->second.owner == &m && m.gpuRevision == m.revision();
}

void GlMeshCache::Release(unsigned gpuId) {
  auto it = entries_.find(gpuId);
  if (it == entries_.end()) return;
  Free(it->second.gl);
  entries_.erase(it);
}

}  // namespace engine
