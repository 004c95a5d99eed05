/*
 * Picks the draws in view and groups them into instanced batches, reusing last time's result where
 * it can. DrawsOf gives a renderer's draws their sort keys and instances; Build then reads a
 * scene's ordered draws, finds which are visible and at what detail, and fills one instance array,
 * opaque part first and see-through part after it. The scene's id, layout and stamp from the last
 * Build, with the visibility and detail drawn then, decide whether the opaque batches are made
 * anew or merely patched. The see-through part is sorted and emitted again on each Build.
 */
#include "engine/render/gl/MeshBatcher.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/MeshScene.h"
#include "engine/render/gl/ViewVolume.h"

namespace engine {

namespace {

// Layout of the high key: bit 63 transparent, bit 62 mirrored, the 62 bits below them the
// texture's address. Sorting by it puts opaque draws before see-through ones, and Emit unpacks all
// three values from it again.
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
  // Sub-mesh -1 is stored as 0, 0 as 1 and 2 as 3. The number plus one must fit in 16 bits or it
  // would spill into the mesh's part. Unlike the texture, the mesh is not read back from its key:
  // Emit is handed it.
  return (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(mesh)) << kSubMeshBits) |
         static_cast<uint64_t>(subMesh + 1);
}

// Stands in for a material slot that is absent or null, so the code below need not handle a
// missing material.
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
  // One tiling can serve a merged draw because Mergeable demands the same texture scale and offset
  // of all its materials.
  instance.SetTiling(MaterialOf(r, firstMaterial));
}

}  // namespace

// True when the mesh has from two to kSlots sub-meshes, their index ranges follow one another
// without gaps, and no vertex belongs to two of them. The last rule is needed because in a merged
// draw the vertex itself tells which sub-mesh, and so which colours, it has. The answer is cached
// on the mesh and holds for one revision; a negative value means not yet worked out.
bool MeshBatcher::SubMeshesApart(const Mesh& mesh) {
  if (mesh.subMeshesApart >= 0 && mesh.apartRevision == mesh.revision())
    return mesh.subMeshesApart == 1;
  bool apart = mesh.subMeshCount() > 1 && mesh.subMeshCount() <= MeshInstance::kSlots;
  std::vector<int> owner(mesh.positions.size(), -1);
  uint32_t next = mesh.GetSubMesh(0).indexStart;
  for (int s = 0; apart && s < mesh.subMeshCount(); ++s) {
    const SubMesh sub = mesh.GetSubMesh(s);
    // If sub-mesh 0 starts at 0 with 6 indices, sub-mesh 1 must start at 6. The end is checked
    // too, so the loop below stays inside the index array.
    apart = sub.indexStart == next && sub.indexStart + sub.indexCount <= mesh.indices.size();
    next = sub.indexStart + sub.indexCount;
    for (uint32_t i = sub.indexStart; apart && i < next; ++i) {
      const uint32_t v = mesh.indices[i];
      if (v >= owner.size()) continue;  // the upload drops such faces
      // The owner is -1 until a sub-mesh first uses the vertex; meeting another sub-mesh's number
      // means the vertex is shared.
      apart = owner[v] == -1 || owner[v] == s;
      owner[v] = s;
    }
  }
  mesh.subMeshesApart = apart ? 1 : 0;
  mesh.apartRevision = mesh.revision();
  return apart;
}

// `materials` needs room for kSlots entries and is complete only when this returns true. The cheap
// material comparisons come first, the walk over the mesh's indices last.
bool MeshBatcher::Mergeable(const MeshRenderer& r, const Material** materials) {
  const Mesh& mesh = *r.mesh();
  const int n = mesh.subMeshCount();
  if (n < 2 || n > MeshInstance::kSlots || r.materials().size() < static_cast<size_t>(n))
    return false;
  for (int i = 0; i < n; ++i) {
    const Material& m = MaterialOf(r, static_cast<size_t>(i));
    // materials[0] is not written until the end of the first round, so the first material is
    // compared with itself.
    const Material& first = i == 0 ? m : *materials[0];
    if (m.transparent() || m.texture() != first.texture() ||
        m.mainTextureScale() != first.mainTextureScale() ||
        m.mainTextureOffset() != first.mainTextureOffset())
      return false;
    materials[i] = &m;
  }
  return SubMeshesApart(mesh);
}

// The renderer must have a mesh. `out` is emptied first, so one vector can be reused from renderer
// to renderer.
void MeshBatcher::DrawsOf(const MeshRenderer& r, const Mat4& model, bool mirrored,
                          std::vector<MeshDraw>& out) {
  out.clear();
  const Mesh& mesh = *r.mesh();
  const Material* all[MeshInstance::kSlots] = {};
  if (Mergeable(r, all)) {
    MeshDraw& d = out.emplace_back();
    d.high = HighKey(false, mirrored, all[0]->texture().get());
    d.low = LowKey(&mesh, MeshBatch::kAllSubMeshes);
    d.subMesh = MeshBatch::kAllSubMeshes;
    d.transparent = false;
    Fill(d.instance, r, mesh, MeshBatch::kAllSubMeshes, 0, model);
    return;
  }
  // Sub-meshes beyond the last material are not drawn, but at least one is tried: three sub-meshes
  // with two materials give two draws, and with no materials one draw in the fallback.
  const int subMeshes =
      std::min<int>(mesh.subMeshCount(), std::max(1, static_cast<int>(r.materials().size())));
  for (int i = 0; i < subMeshes; ++i) {
    const Material& m = MaterialOf(r, static_cast<size_t>(i));
    MeshDraw& d = out.emplace_back();
    d.high = HighKey(m.transparent(), mirrored, m.texture().get());
    d.low = LowKey(&mesh, i);
    d.subMesh = static_cast<int16_t>(i);
    d.transparent = m.transparent();
    Fill(d.instance, r, mesh, i, static_cast<size_t>(i), model);
  }
}

void MeshBatcher::Cull(const MeshScene& scene) {
  const std::vector<Vec4>& spheres = scene.spheres();
  visible_.resize(spheres.size());
  seen_ = SpheresInView(planes_, spheres.data(), spheres.size(), visible_.data());
  culled_ = scene.drawnRecords() - seen_;
}

// The stamp must be exactly one on because Revisit relies on the scene's list of changed slots,
// which covers a single update. The sizes guard against arrays that were filled for another set of
// records.
bool MeshBatcher::SameView(const MeshScene& scene, const Mat4& viewProjection) const {
  return scene.id() == sceneId_ && scene.stamp() == stamp_ + 1 && scene.layout() == layout_ &&
         viewProjection == viewProjection_ && detailMargin == margin_ &&
         visible_.size() == scene.spheres().size() && detail_.size() == scene.order().size();
}

void MeshBatcher::Revisit(const MeshScene& scene) {
  const std::vector<Vec4>& spheres = scene.spheres();
  const std::vector<MeshScene::Placed>& order = scene.order();
  for (uint32_t slot : scene.changed()) {
    const bool was = visible_[slot];
    const bool is = SphereInView(planes_, spheres[slot]);
    visible_[slot] = is;
    // Keeps the count right without a recount: +1 for a slot coming into view, -1 for one leaving,
    // 0 otherwise.
    seen_ += (is ? 1 : 0) - (was ? 1 : 0);
    const MeshScene::Record& r = scene.record(slot);
    if (!r.drawn || r.places == 0) continue;
    // The places are still where the last build saw them: the layout is the same.
    r.ForEachPlace([&](uint32_t at) {
      if (!order[at].detailed) return;
      // Out of view the detail is reset to 0, just as ChooseDetails leaves it, so that Build's
      // comparison with lastDetail_ means the same on both paths. A copy that was hidden has no
      // version to hold on to and passes -1.
      detail_[at] = is ? DetailOf(*order[at].mesh, spheres[slot], was ? detail_[at] : -1) : 0;
    });
  }
  culled_ = scene.drawnRecords() - seen_;
}

uint8_t MeshBatcher::DetailOf(const Mesh& mesh, Vec4 sphere, int previous) {
  const Chain& chain = ChainOf(mesh);
  return static_cast<uint8_t>(
      LevelFor(Spans(Vec3(sphere), sphere.w), chain.below, chain.levels, previous, detailMargin));
}

int MeshBatcher::DetailChain(const Mesh& mesh, float (&below)[kMaxDetail]) {
  // A coarser version stands in only where it draws as the mesh does (the same sub-meshes,
  // in one call or not), so the renderer's draws and their instances stay as they are.
  const bool apart = mesh.lowDetail && SubMeshesApart(mesh);
  int levels = 0;
  // The walk ends at the first version that does not qualify, even if a still coarser one would.
  // Each threshold is read from the finer mesh of the pair, so below[0] is where `mesh` gives way
  // to its first coarser version.
  for (const Mesh* shown = &mesh;
       levels < kMaxDetail && shown->lowDetail &&
       shown->lowDetail->subMeshCount() == mesh.subMeshCount() &&
       !shown->lowDetail->indices.empty() && SubMeshesApart(*shown->lowDetail) == apart;
       shown = shown->lowDetail.get())
    below[levels++] = shown->lowDetailBelow;
  return levels;
}

const MeshBatcher::Chain& MeshBatcher::ChainOf(const Mesh& mesh) {
  // A change to any mesh drops all chains, since the cache is keyed by address and does not track
  // which mesh changed. lastChain_ may then point past the end, which the size check below
  // catches.
  if (chainsRevision_ != Mesh::lastRevision()) {
    chains_.clear();
    chainsRevision_ = Mesh::lastRevision();
  }
  // The copies of one mesh lie side by side in the order: most asks are for the last one.
  if (lastChain_ < chains_.size() && chains_[lastChain_].mesh == &mesh) return chains_[lastChain_];
  for (size_t i = 0; i < chains_.size(); ++i)
    if (chains_[i].mesh == &mesh) {
      lastChain_ = i;
      return chains_[i];
    }
  lastChain_ = chains_.size();
  // The returned reference lasts only until the next call, as adding a chain can move the others.
  Chain& c = chains_.emplace_back();
  c.mesh = &mesh;
  c.levels = DetailChain(mesh, c.below);
  return c;
}

float MeshBatcher::Spans(Vec3 centre, float radius) const {
  // The w row gives the distance along the view direction. With a radius of 1, a depth of 10 and a
  // heightScale_ of 2, the result is 0.2, a fifth of the view's height.
  const float depth = glm::dot(Vec3(depthRow_), centre) + depthRow_.w;
  if (depth <= radius) return 1e9f;  // the eye is inside or next to it: as large as can be
  // The sphere's diameter over the view's height: 2 r / (2 depth tan(fov / 2)).
  return radius * heightScale_ / depth;
}

// With thresholds 0.2 and 0.05 and a margin of 0.1, a span of 0.19 allows levels 0 to 1 (0.19 is
// not below 0.18 but is below 0.22), so a copy keeps whichever it had. At 0.17 both bounds are 1
// and it must change. The margin must not be negative, or the clamp's bounds could cross.
int MeshBatcher::LevelFor(float spans, const float* below, int levels, int previous, float margin) {
  // Each version's threshold lies below the finer one's, so the levels passed are a count.
  const auto passed = [&](float scale) {
    int level = 0;
    while (level < levels && spans < below[level] * scale) ++level;
    return level;
  };
  if (previous < 0) return passed(1);
  return std::clamp(previous, passed(1 - margin), passed(1 + margin));
}

int MeshBatcher::DetailLevel(const Mesh& mesh, Vec3 centre, float radius) const {
  if (!mesh.lowDetail) return 0;
  float below[kMaxDetail];
  const int levels = DetailChain(mesh, below);
  // Takes no account of the last level and uses no margin, so the see-through draws that call it
  // follow the thresholds alone.
  return LevelFor(Spans(centre, radius), below, levels, -1, 0);
}

// `level` must not exceed what DetailChain counted for this mesh, since the links are followed
// without a null check.
const Mesh* MeshBatcher::AtLevel(const Mesh* mesh, int level) {
  for (; level > 0; --level) mesh = mesh->lowDetail.get();
  return mesh;
}

void MeshBatcher::ChooseDetails(const MeshScene& scene) {
  const std::vector<MeshScene::Placed>& order = scene.order();
  const std::vector<Vec4>& spheres = scene.spheres();
  // What was drawn last time, when the places still mean the same draws.
  const bool kept = scene.id() == sceneId_ && scene.layout() == layout_ &&
                    lastDetail_.size() == order.size() && lastVisible_.size() == visible_.size();
  // Draws that are hidden or have no coarser version stay at 0.
  detail_.assign(order.size(), 0);
  for (uint32_t at : scene.detailed()) {
    const MeshScene::Placed& p = order[at];
    if (!visible_[p.slot]) continue;
    const int previous = kept && lastVisible_[p.slot] ? lastDetail_[at] : -1;
    detail_[at] = DetailOf(*p.mesh, spheres[p.slot], previous);
  }
}

void MeshBatcher::Emit(const MeshScene& scene, uint32_t at, const Mesh* mesh,
                       std::vector<MeshBatch>& out) {
  const MeshScene::Placed& d = scene.order()[at];
  // The keys outlive a Build and are shared by the opaque and see-through lists, so an empty `out`
  // must open a batch even if they happen to match. The mesh is compared as well because all
  // detail versions of a draw carry the same keys.
  if (out.empty() || high_ != d.high || low_ != d.low || mesh_ != mesh) {
    MeshBatch batch;
    batch.mesh = mesh;
    batch.subMesh = d.subMesh;
    batch.texture = reinterpret_cast<const Texture*>(d.high & kPointerBits);
    batch.transparent = (d.high & kTransparentBit) != 0;
    batch.mirrored = (d.high & kMirroredBit) != 0;
    batch.first = static_cast<int>(instances_.size());
    batch.count = 0;
    out.push_back(batch);
    high_ = d.high;
    low_ = d.low;
    mesh_ = mesh;
  }
  // See-through instances are not recorded: they are emitted again on each Build and never
  // patched.
  if (!(d.high & kTransparentBit)) instanceOf_[at] = static_cast<uint32_t>(instances_.size());
  instances_.push_back(scene.orderInstances()[at]);
  // placed_ grows in step with instances_, so the same index in both refers to the same draw.
  placed_.push_back(at);
  ++out.back().count;
}

void MeshBatcher::EmitOpaque(const MeshScene& scene) {
  instances_.clear();
  placed_.clear();
  opaque_.clear();
  instanceOf_.assign(scene.order().size(), kNotDrawn);
  const std::vector<MeshScene::Placed>& order = scene.order();
  const uint32_t end = static_cast<uint32_t>(scene.transparentFrom());
  for (uint32_t at = 0; at < end;) {
    const MeshScene::Placed& d = order[at];
    if (!d.mesh->lowDetail) {
      if (visible_[d.slot]) Emit(scene, at, d.mesh, opaque_);
      ++at;
      continue;
    }
    // The copies of a mesh with coarser versions: a batch for each version in view.
    uint32_t runEnd = at;
    int levels = 0;
    // Draws with equal keys must be neighbours in the scene's order for this to gather all the
    // copies. `levels` ends one above the coarsest level in view, or at 0 when none of the copies
    // is visible.
    while (runEnd < end && order[runEnd].high == d.high && order[runEnd].low == d.low) {
      if (visible_[order[runEnd].slot]) levels = std::max(levels, detail_[runEnd] + 1);
      ++runEnd;
    }
    // One pass for each level keeps the instances of a version together: copies at levels 0, 2, 0
    // become a batch of two and a batch of one, and level 1 adds nothing.
    for (int level = 0; level < levels; ++level)
      for (uint32_t i = at; i < runEnd; ++i)
        if (visible_[order[i].slot] && detail_[i] == level)
          Emit(scene, i, AtLevel(d.mesh, level), opaque_);
    at = runEnd;
  }
  // Marks where the opaque instances end; PatchOpaque cuts the array back to this length.
  opaqueInstances_ = instances_.size();
  // Recorded only here, because when Build patches instead, these already equal the current
  // arrays.
  lastVisible_ = visible_;
  lastDetail_ = detail_;
}

// The same draws as last time in the same order: only the instances of changed renderers.
void MeshBatcher::PatchOpaque(const MeshScene& scene) {
  // Drops the see-through instances appended last time. The opaque batches keep their first and
  // count, since no opaque instance moves.
  instances_.resize(opaqueInstances_);
  placed_.resize(opaqueInstances_);
  if (scene.stamp() == stamp_ + 1) {
    // Built for the last update: its list of rewritten instances is all there is to copy.
    for (uint32_t at : scene.changedPlaces())
      if (const uint32_t i = instanceOf_[at]; i != kNotDrawn)
        instances_[i] = scene.orderInstances()[at];
    return;
  }
  // Any other stamp means the list of changed places does not match what was missed, so each drawn
  // instance is checked by the stamp of its slot's last change.
  const std::vector<uint64_t>& changedAt = scene.changedAt();
  const std::vector<MeshScene::Placed>& order = scene.order();
  for (size_t i = 0; i < opaqueInstances_; ++i) {
    const uint32_t at = placed_[i];
    if (changedAt[order[at].slot] > stamp_) instances_[i] = scene.orderInstances()[at];
  }
}

void MeshBatcher::EmitTransparent(const MeshScene& scene, Vec3 eye) {
  transparent_.clear();
  far_.clear();
  const std::vector<MeshScene::Placed>& order = scene.order();
  const std::vector<Vec4>& spheres = scene.spheres();
  for (uint32_t at = static_cast<uint32_t>(scene.transparentFrom()); at < order.size(); ++at)
    if (visible_[order[at].slot])
      far_.push_back({glm::distance(eye, Vec3(spheres[order[at].slot])), at});
  // Farthest first; ties keep the scene's order.
  std::sort(far_.begin(), far_.end(), [](const Far& a, const Far& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.index < b.index;
  });
  for (const Far& f : far_) {
    const MeshScene::Placed& d = order[f.index];
    const Vec4 s = spheres[d.slot];
    Emit(scene, f.index, AtLevel(d.mesh, DetailLevel(*d.mesh, Vec3(s), s.w)), transparent_);
  }
}

// The planes, depth row and height scale must be set before visibility and detail are worked out
// from them. The values kept from the last Build are overwritten only after the tests that compare
// against them, which is why the scene's id, layout and stamp are stored at the very end.
void MeshBatcher::Build(const MeshScene& scene, const Mat4& viewProjection, Vec3 eye) {
  ViewPlanes(viewProjection, planes_);
  // glm indexes matrices by column, so the transpose makes rows[3] the w row and rows[1] the y
  // row.
  const glm::mat4 rows = glm::transpose(viewProjection);
  depthRow_ = rows[3];
  // For a perspective view without scaling this length is 1 / tan(fov / 2), which is 1 at 90
  // degrees.
  heightScale_ = glm::length(Vec3(rows[1]));
  if (SameView(scene, viewProjection)) {
    Revisit(scene);
  } else {
    Cull(scene);
    ChooseDetails(scene);
  }
  viewProjection_ = viewProjection;
  margin_ = detailMargin;
  // The view itself may differ: a camera that moved a little but sees the same draws at the same
  // detail still gets the cheaper patch.
  const bool sameDraws = scene.id() == sceneId_ && scene.layout() == layout_ &&
                         visible_ == lastVisible_ && detail_ == lastDetail_;
  if (sameDraws)
    PatchOpaque(scene);
  else
    EmitOpaque(scene);
  EmitTransparent(scene, eye);
  sceneId_ = scene.id();
  layout_ = scene.layout();
  stamp_ = scene.stamp();
}

}  // namespace engine
