#include "engine/render/gl/MeshBatcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Prefetch.h"

namespace engine {

namespace {

// The six planes of the view volume (rows of the clip matrix), normalised, facing inwards.
void ViewPlanes(const Mat4& viewProjection, Vec4 (&planes)[6]) {
  const glm::mat4 m = glm::transpose(viewProjection);
  const Vec4 rows[4] = {m[0], m[1], m[2], m[3]};
  const Vec4 raw[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                       rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  for (int i = 0; i < 6; ++i) {
    const float len = glm::length(Vec3(raw[i]));
    planes[i] = len < 1e-12f ? Vec4(0, 0, 0, 1) : raw[i] / len;  // a degenerate plane keeps all
  }
}

// A bounding sphere against the planes.
bool InView(const Vec4 (&planes)[6], Vec3 centre, float radius) {
  for (const Vec4& p : planes)
    if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
  return true;
}

constexpr uint64_t kTransparentBit = uint64_t{1} << 63;
constexpr uint64_t kMirroredBit = uint64_t{1} << 62;
constexpr uint64_t kPointerBits = kMirroredBit - 1;
constexpr int kSubMeshBits = 16;

uint64_t HighKey(bool transparent, bool mirrored, const Texture* texture) {
  return (transparent ? kTransparentBit : 0) | (mirrored ? kMirroredBit : 0) |
         (reinterpret_cast<uintptr_t>(texture) & kPointerBits);
}

// The sub-mesh is stored one up, so a merged draw (-1) sorts before sub-mesh 0.
uint64_t LowKey(const Mesh* mesh, int subMesh) {
  return (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(mesh)) << kSubMeshBits) |
         static_cast<uint64_t>(subMesh + 1);
}

const Mesh* MeshOf(uint64_t lowKey) { return reinterpret_cast<const Mesh*>(lowKey >> kSubMeshBits); }

const Material kFallback;

const Material& MaterialOf(const MeshRenderer& r, size_t i) {
  return i < r.materials().size() && r.materials()[i] ? *r.materials()[i] : kFallback;
}

// The instance of one draw of `r`: its placement, the materials from `firstMaterial` on (all
// sub-meshes' for a merged draw) and the first one's tiling.
void Fill(MeshInstance& instance, const MeshRenderer& r, const Mesh& mesh, int subMesh,
          size_t firstMaterial, const Mat4& model) {
  instance.SetModel(model);
  const int slots = subMesh == MeshBatch::kAllSubMeshes ? mesh.subMeshCount() : 1;
  for (int slot = 0; slot < slots; ++slot)
    instance.SetSlot(slot, MaterialOf(r, firstMaterial + static_cast<size_t>(slot)));
  instance.SetTiling(MaterialOf(r, firstMaterial));
}

}  // namespace

bool MeshBatcher::SubMeshesApart(const Mesh& mesh) {
  if (mesh.subMeshesApart >= 0 && mesh.apartRevision == mesh.revision())
    return mesh.subMeshesApart == 1;
  bool apart = mesh.subMeshCount() > 1 && mesh.subMeshCount() <= MeshInstance::kSlots;
  std::vector<int> owner(mesh.positions.size(), -1);
  uint32_t next = mesh.GetSubMesh(0).indexStart;
  for (int s = 0; apart && s < mesh.subMeshCount(); ++s) {
    const SubMesh sub = mesh.GetSubMesh(s);
    apart = sub.indexStart == next && sub.indexStart + sub.indexCount <= mesh.indices.size();
    next = sub.indexStart + sub.indexCount;
    for (uint32_t i = sub.indexStart; apart && i < next; ++i) {
      const uint32_t v = mesh.indices[i];
      if (v >= owner.size()) continue;  // the upload drops such faces
      apart = owner[v] == -1 || owner[v] == s;
      owner[v] = s;
    }
  }
  mesh.subMeshesApart = apart ? 1 : 0;
  mesh.apartRevision = mesh.revision();
  return apart;
}

bool MeshBatcher::Mergeable(const MeshRenderer& r, const Mesh& mesh, const Material** materials) {
  const int n = mesh.subMeshCount();
  if (n < 2 || n > MeshInstance::kSlots || r.materials().size() < static_cast<size_t>(n))
    return false;
  for (int i = 0; i < n; ++i) {
    const Material& m = MaterialOf(r, static_cast<size_t>(i));
    const Material& first = i == 0 ? m : *materials[0];
    if (m.transparent() || m.texture() != first.texture() ||
        m.mainTextureScale() != first.mainTextureScale() ||
        m.mainTextureOffset() != first.mainTextureOffset())
      return false;
    materials[i] = &m;
  }
  return SubMeshesApart(mesh);
}

const MeshBatcher::Placed& MeshBatcher::PlacementOf(size_t index, const MeshRenderer& r,
                                                    const Mat4& model) {
  if (placed_.size() <= index) placed_.resize(index + 1);
  Placed& p = placed_[index];
  const Mesh& mesh = *r.mesh();
  if (p.renderer == &r && p.mesh == &mesh && p.revision == mesh.revision() &&
      std::memcmp(&p.model, &model, sizeof model) == 0)
    return p;
  p.renderer = &r;
  p.mesh = &mesh;
  p.revision = mesh.revision();
  p.model = model;
  p.centre = Vec3(model * Vec4(mesh.bounds.center, 1));
  // The longest axis of the placement bounds how far the mesh reaches (scale and shear).
  const float maxScale = std::sqrt(std::max({glm::dot(Vec3(model[0]), Vec3(model[0])),
                                             glm::dot(Vec3(model[1]), Vec3(model[1])),
                                             glm::dot(Vec3(model[2]), Vec3(model[2]))}));
  p.radius = glm::length(mesh.bounds.extents) * maxScale;
  p.mirrored = glm::determinant(glm::mat3(model)) < 0;
  return p;
}

const Mesh& MeshBatcher::DetailFor(const Mesh& mesh, Vec3 centre, float radius) const {
  if (!mesh.lowDetail) return mesh;
  const float depth = glm::dot(Vec3(depthRow_), centre) + depthRow_.w;
  if (depth <= radius) return mesh;  // the eye is inside or next to it
  // The sphere's diameter over the view's height: 2 r / (2 depth tan(fov / 2)).
  const float spans = radius * heightScale_ / depth;
  const Mesh* shown = &mesh;
  while (shown->lowDetail && spans < shown->lowDetailBelow &&
         shown->lowDetail->subMeshCount() == mesh.subMeshCount() &&
         !shown->lowDetail->indices.empty())
    shown = shown->lowDetail.get();
  return *shown;
}

void MeshBatcher::Collect(const MeshRenderer& r, uint32_t index, const Mat4& model, Vec3 eye) {
  const Placed& placed = PlacementOf(index, r, model);
  const Vec3 centre = placed.centre;
  if (!InView(planes_, centre, placed.radius)) {
    ++culled_;
    return;
  }
  const Mesh& mesh = DetailFor(*r.mesh(), centre, placed.radius);
  Item item{0, 0, index, 0, glm::distance(eye, centre)};
  const Material* all[MeshInstance::kSlots] = {};
  if (Mergeable(r, mesh, all)) {
    item.high = HighKey(false, placed.mirrored, all[0]->texture().get());
    item.low = LowKey(&mesh, MeshBatch::kAllSubMeshes);
    item.subMesh = MeshBatch::kAllSubMeshes;
    opaqueItems_.push_back(item);
    return;
  }
  const int subMeshes =
      std::min<int>(mesh.subMeshCount(), std::max(1, static_cast<int>(r.materials().size())));
  for (int i = 0; i < subMeshes; ++i) {
    const Material& m = MaterialOf(r, static_cast<size_t>(i));
    item.high = HighKey(m.transparent(), placed.mirrored, m.texture().get());
    item.low = LowKey(&mesh, i);
    item.subMesh = static_cast<int16_t>(i);
    (m.transparent() ? transparentItems_ : opaqueItems_).push_back(item);
  }
}

void MeshBatcher::Emit(const std::vector<Item>& items, const std::vector<uint32_t>& order,
                       const std::vector<const MeshRenderer*>& renderers,
                       const std::vector<Mat4>& matrices, std::vector<MeshBatch>& out) {
  uint64_t high = 0, low = 0;  // of the batch being filled
  for (uint32_t i : order) {
    const Item& item = items[i];
    const MeshRenderer& r = *renderers[item.renderer];
    const bool newBatch = out.empty() || high != item.high || low != item.low;
    if (newBatch) {
      MeshBatch batch;
      batch.mesh = MeshOf(item.low);
      batch.subMesh = item.subMesh;
      batch.texture = reinterpret_cast<const Texture*>(item.high & kPointerBits);
      batch.transparent = (item.high & kTransparentBit) != 0;
      batch.mirrored = (item.high & kMirroredBit) != 0;
      batch.first = static_cast<int>(instances_.size());
      batch.count = 0;
      out.push_back(batch);
      high = item.high;
      low = item.low;
    }
    const size_t firstMaterial =
        item.subMesh == MeshBatch::kAllSubMeshes ? 0 : static_cast<size_t>(item.subMesh);
    Fill(instances_.emplace_back(), r, *out.back().mesh, item.subMesh, firstMaterial,
         matrices[item.renderer]);
    ++out.back().count;
  }
}

void MeshBatcher::Order(std::vector<Item>& items, std::vector<Item>& last,
                        std::vector<uint32_t>& order, bool byDistance) {
  // The same draws in the same collection order sort the same way: keep last frame's order.
  if (!byDistance && items == last && order.size() == items.size()) return;
  order.resize(items.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  // Ties keep the collection order.
  if (byDistance)
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
      const float da = items[a].distance, db = items[b].distance;
      return da != db ? da > db : a < b;
    });
  else
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
      const Item& x = items[a];
      const Item& y = items[b];
      if (x.high != y.high) return x.high < y.high;
      if (x.low != y.low) return x.low < y.low;
      return a < b;
    });
  last = items;
}

void MeshBatcher::Build(const std::vector<const MeshRenderer*>& renderers,
                        const Mat4& viewProjection, Vec3 eye) {
  matrices_.clear();
  for (const MeshRenderer* r : renderers)
    matrices_.push_back(r ? r->transform().localToWorldMatrix() : Mat4(1));
  const std::vector<Mat4> matrices = std::move(matrices_);
  Build(renderers, matrices, viewProjection, eye);
  matrices_ = std::move(matrices);
}

void MeshBatcher::Build(const std::vector<const MeshRenderer*>& renderers,
                        const std::vector<Mat4>& matrices, const Mat4& viewProjection, Vec3 eye) {
  opaqueItems_.clear();
  transparentItems_.clear();
  instances_.clear();
  opaque_.clear();
  transparent_.clear();
  culled_ = 0;
  ViewPlanes(viewProjection, planes_);
  const glm::mat4 rows = glm::transpose(viewProjection);
  depthRow_ = rows[3];
  heightScale_ = glm::length(Vec3(rows[1]));
  const size_t n = std::min(renderers.size(), matrices.size());
  if (placed_.size() < n) placed_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    PrefetchMaterialsAhead(renderers, i, 8);
    if (i + 4 < n) Prefetch(&placed_[i + 4]);
    if (const MeshRenderer* r = renderers[i]; r && r->mesh() && !r->mesh()->indices.empty())
      Collect(*r, static_cast<uint32_t>(i), matrices[i], eye);
  }
  instances_.reserve(opaqueItems_.size() + transparentItems_.size());
  Order(opaqueItems_, lastOpaque_, opaqueOrder_, false);
  Emit(opaqueItems_, opaqueOrder_, renderers, matrices, opaque_);
  Order(transparentItems_, lastTransparent_, transparentOrder_, true);
  Emit(transparentItems_, transparentOrder_, renderers, matrices, transparent_);
}

}  // namespace engine
