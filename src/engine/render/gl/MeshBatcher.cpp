#include "engine/render/gl/MeshBatcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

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

auto Order(const MeshBatch& b) {
  return std::make_tuple(b.transparent, b.mirrored, b.texture, b.mesh, b.subMesh);
}

bool SameBatch(const MeshBatch& a, const MeshBatch& b) { return Order(a) == Order(b); }

void Put(float* out, const Color& c) {
  out[0] = c.r;
  out[1] = c.g;
  out[2] = c.b;
  out[3] = c.a;
}

void PutSlot(MeshInstance& instance, int slot, const Material& m) {
  float* color = slot == 0 ? instance.color : instance.moreColors[slot - 1];
  float* emission = slot == 0 ? instance.emission : instance.moreEmissions[slot - 1];
  Put(color, m.color);
  Put(emission, m.emissionColor);
  emission[3] = m.unlit ? 1.0f : 0.0f;
}

const Material kFallback;

const Material& MaterialOf(const MeshRenderer& r, size_t i) {
  return i < r.materials.size() && r.materials[i] ? *r.materials[i] : kFallback;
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

bool MeshBatcher::Mergeable(const MeshRenderer& r, const Material** materials) {
  const Mesh& mesh = *r.mesh;
  const int n = mesh.subMeshCount();
  if (n < 2 || n > MeshInstance::kSlots || r.materials.size() < static_cast<size_t>(n))
    return false;
  for (int i = 0; i < n; ++i) {
    const Material& m = MaterialOf(r, static_cast<size_t>(i));
    const Material& first = i == 0 ? m : *materials[0];
    if (m.transparent || m.texture != first.texture ||
        m.mainTextureScale != first.mainTextureScale ||
        m.mainTextureOffset != first.mainTextureOffset)
      return false;
    materials[i] = &m;
  }
  return SubMeshesApart(mesh);
}

void MeshBatcher::Collect(const MeshRenderer& r, const Mat4& model, Vec3 eye) {
  const Mesh& mesh = *r.mesh;
  const Vec3 centre = Vec3(model * Vec4(mesh.bounds.center, 1));
  // The longest axis of the placement bounds how far the mesh reaches (scale and shear).
  const float maxScale = std::sqrt(std::max({glm::dot(Vec3(model[0]), Vec3(model[0])),
                                             glm::dot(Vec3(model[1]), Vec3(model[1])),
                                             glm::dot(Vec3(model[2]), Vec3(model[2]))}));
  if (!InView(planes_, centre, glm::length(mesh.bounds.extents) * maxScale)) {
    ++culled_;
    return;
  }
  const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
  Item item{};
  std::memcpy(item.instance.model, &model[0][0], sizeof item.instance.model);
  item.distance = glm::distance(eye, centre);
  auto tiling = [&item](const Material& m) {
    item.instance.uvScaleOffset[0] = m.mainTextureScale.x;
    item.instance.uvScaleOffset[1] = m.mainTextureScale.y;
    item.instance.uvScaleOffset[2] = m.mainTextureOffset.x;
    item.instance.uvScaleOffset[3] = m.mainTextureOffset.y;
  };
  const Material* all[MeshInstance::kSlots] = {};
  if (Mergeable(r, all)) {
    item.key = {&mesh, MeshBatch::kAllSubMeshes, all[0]->texture.get(), false, mirrored, 0, 1};
    for (int i = 0; i < mesh.subMeshCount(); ++i) PutSlot(item.instance, i, *all[i]);
    tiling(*all[0]);
    opaqueItems_.push_back(item);
    return;
  }
  const int subMeshes =
      std::min<int>(mesh.subMeshCount(), std::max(1, static_cast<int>(r.materials.size())));
  for (int i = 0; i < subMeshes; ++i) {
    const Material& m = MaterialOf(r, static_cast<size_t>(i));
    item.key = {&mesh, i, m.texture.get(), m.transparent, mirrored, 0, 1};
    PutSlot(item.instance, 0, m);
    tiling(m);
    (m.transparent ? transparentItems_ : opaqueItems_).push_back(item);
  }
}

void MeshBatcher::Emit(const std::vector<Item>& items, std::vector<MeshBatch>& out) {
  for (uint32_t i : order_) {
    const Item& item = items[i];
    if (out.empty() || !SameBatch(out.back(), item.key)) {
      out.push_back(item.key);
      out.back().first = static_cast<int>(instances_.size());
      out.back().count = 0;
    }
    instances_.push_back(item.instance);
    ++out.back().count;
  }
}

// Items are large; they are sorted by their place in `order_`, not moved.
template <class Before> void MeshBatcher::Sort(const std::vector<Item>& items, Before before) {
  order_.resize(items.size());
  for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::stable_sort(order_.begin(), order_.end(),
                   [&](uint32_t a, uint32_t b) { return before(items[a], items[b]); });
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
  for (size_t i = 0; i < renderers.size() && i < matrices.size(); ++i)
    if (const MeshRenderer* r = renderers[i]; r && r->mesh && !r->mesh->indices.empty())
      Collect(*r, matrices[i], eye);
  instances_.reserve(opaqueItems_.size() + transparentItems_.size());
  Sort(opaqueItems_, [](const Item& a, const Item& b) { return Order(a.key) < Order(b.key); });
  Emit(opaqueItems_, opaque_);
  Sort(transparentItems_, [](const Item& a, const Item& b) { return a.distance > b.distance; });
  Emit(transparentItems_, transparent_);
}

}  // namespace engine
