/*
 * Keeps one record per joined renderer and turns marks on those records into fresh spheres,
 * footprints and a sorted list of draws. Joining, leaving, a change and a move mark slots; the
 * costly work waits for Update, which refreshes the marked slots, then looks for meshes and
 * materials whose revision changed and refreshes their users. The per-slot arrays share one index.
 * Refresh raises layout_ when the batch order may have changed; while layout_ equals
 * sortedLayout_, placed instances are overwritten where they lie instead of being sorted again.
 */
#include "engine/render/gl/MeshScene.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Prefetch.h"

namespace engine {

namespace {

uint64_t NextSceneId() {
  static uint64_t ids = 0;
  return ++ids;
}

// What places a draw in the batch order.
struct DrawKey {
  uint64_t high = 0, low = 0;
  int subMesh = 0;
  bool transparent = false;
  bool operator==(const DrawKey&) const = default;
};

DrawKey KeyOf(const MeshDraw& d) { return {d.high, d.low, d.subMesh, d.transparent}; }

// True when r.uses holds exactly this mesh and then these materials, nulls skipped, in the order
// Refresh writes them. The final test on i catches a list longer than what the renderer has now.
bool SameUses(const MeshScene::Record& r, const Mesh* mesh,
              const std::vector<std::shared_ptr<Material>>& materials) {
  size_t i = 0;
  if (mesh && (r.uses.empty() || r.uses[i++] != mesh)) return false;
  for (const auto& m : materials)
    if (m && (i >= r.uses.size() || r.uses[i++] != m.get())) return false;
  return i == r.uses.size();
}

// The view sphere of a mesh with `bounds` placed at `model`.
Vec4 SphereOf(const Bounds& bounds, const Mat4& model) {
  const Vec3 centre = Vec3(model * Vec4(bounds.center, 1));
  // The longest axis of the placement bounds how far the mesh reaches (scale and shear).
  const float maxScale = std::sqrt(
      std::max({glm::dot(Vec3(model[0]), Vec3(model[0])), glm::dot(Vec3(model[1]), Vec3(model[1])),
                glm::dot(Vec3(model[2]), Vec3(model[2]))}));
  return Vec4(centre, glm::length(bounds.extents) * maxScale);
}

// A negative determinant means the placement flips the winding: scale (-1, 1, 1) gives -1, while
// (-1, -1, 1) gives 1 and is not mirrored.
bool Mirrored(const Mat4& model) { return glm::determinant(glm::mat3(model)) < 0; }

}  // namespace

MeshScene::MeshScene() : id_(NextSceneId()) {}

MeshScene::~MeshScene() {
  // Renderers leave before their engine's subsystems go; any left stop being watched here.
  for (uint32_t slot = 0; slot < records_.size(); ++slot)
    if (records_[slot].renderer) Unlink(records_[slot], slot);
}

// Reuses the last freed slot or grows the four per-slot arrays together, so that one index serves
// them all. The new record is marked as restyled, so the next Update works it out in full.
uint32_t MeshScene::Add(const MeshRenderer& renderer) {
  uint32_t slot;
  if (free_.empty()) {
    slot = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
    spheres_.emplace_back(0, 0, 0, -1);
    changedAt_.push_back(0);
    footprints_.emplace_back();
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  Record& r = records_[slot];
  // A slot freed since the last Update is still in marked_; keeping the flag stops Mark from
  // listing it a second time.
  const bool marked = r.marked;
  r = Record{};
  r.marked = marked;
  r.renderer = &renderer;
  r.transform = &renderer.transform();
  r.order = renderer.attachOrder();
  // A transform holds one watcher and one id, so records on the same transform form a chain: the
  // new one becomes its head and points at the old head.
  if (r.transform->moveWatcher() == this) r.nextOnTransform = r.transform->moveWatchId();
  r.transform->SetMoveWatcher(this, slot);
  Mark(slot, true);
  return slot;
}

// A slot already free is left alone. Forget needs r.uses and Unlink needs r.nextOnTransform, so
// both run before the record is reset.
void MeshScene::Remove(uint32_t slot) {
  Record& r = records_[slot];
  if (!r.renderer) return;
  Forget(r, slot);
  Unlink(r, slot);
  if (r.mesh) --renderers_;
  if (r.drawn) {
    --drawn_;
    ++layout_;
  }
  const bool marked = r.marked;
  r = Record{};
  spheres_[slot] = Vec4(0, 0, 0, -1);
  footprints_[slot].casts = false;
  free_.push_back(slot);
  // Still reported as changed by the next Update, so those who kept its draws drop them.
  r.marked = true;
  r.restyled = true;
  if (!marked) marked_.push_back(slot);
}

void MeshScene::Changed(uint32_t slot) { Mark(slot, true); }

void MeshScene::Moved(uint32_t id) {
  for (uint32_t slot = id; slot != kNone; slot = records_[slot].nextOnTransform) Mark(slot, false);
}

void MeshScene::Mark(uint32_t slot, bool restyled) {
  Record& r = records_[slot];
  // Stays set until the refresh, so a move after a restyling cannot turn the full work into the
  // short one.
  r.restyled |= restyled;
  if (r.marked) return;
  r.marked = true;
  marked_.push_back(slot);
}

// Takes the slot out of its transform's chain. A head hands the watch to the next record, or ends
// it when there is none; otherwise the record before it is made to skip it.
void MeshScene::Unlink(Record& r, uint32_t slot) {
  const Transform* t = r.transform;
  if (!t || t->moveWatcher() != this) return;
  const uint32_t head = t->moveWatchId();
  if (head == slot) {
    if (r.nextOnTransform == kNone)
      t->SetMoveWatcher(nullptr, 0);
    else
      t->SetMoveWatcher(this, r.nextOnTransform);
    return;
  }
  for (uint32_t at = head; at != kNone; at = records_[at].nextOnTransform)
    if (records_[at].nextOnTransform == slot) {
      records_[at].nextOnTransform = r.nextOnTransform;
      return;
    }
}

void MeshScene::Note(const void* thing, unsigned revision, bool material, uint32_t slot) {
  Use& use = uses_[thing];
  // Only the first user sets the revision. A later one leaves it alone, so a change LookAtUses has
  // not met yet still marks the earlier users.
  if (use.users.empty()) {
    use.revision = revision;
    use.material = material;
  }
  use.users.push_back(slot);
}

// A material used twice by one record stands twice in r.uses and lists the slot twice, so each
// pass takes out one entry. Uses left without users are erased, which keeps LookAtUses from
// reading a mesh or material that no record lists.
void MeshScene::Forget(Record& r, uint32_t slot) {
  for (const void* thing : r.uses) {
    const auto it = uses_.find(thing);
    if (it == uses_.end()) continue;
    auto& users = it->second.users;
    const auto at = std::find(users.begin(), users.end(), slot);
    if (at != users.end()) {
      *at = users.back();
      users.pop_back();
    }
    if (users.empty()) uses_.erase(it);
  }
  r.uses.clear();
}

void MeshScene::Refresh(uint32_t slot) {
  Record& r = records_[slot];
  changed_.push_back(slot);
  changedAt_[slot] = stamp_;
  if (!r.renderer) return;
  const bool restyled = r.restyled;
  r.restyled = false;
  if (!restyled && Replace(r, slot)) return;
  const MeshRenderer& renderer = *r.renderer;
  const Mesh* mesh = renderer.mesh().get();
  const auto& materials = renderer.materials();

  // What it is worked out from; the watch lists change only when that does.
  if (!SameUses(r, mesh, materials)) {
    Forget(r, slot);
    if (mesh) {
      Note(mesh, mesh->revision(), false, slot);
      r.uses.push_back(mesh);
    }
    for (const auto& m : materials)
      if (m) {
        Note(m.get(), m->revision(), true, slot);
        r.uses.push_back(m.get());
      }
  }

  // Compares with the mesh of the last refresh, so it must come before r.mesh is overwritten: null
  // to a mesh adds 1, one mesh to another adds 0.
  renderers_ += (mesh ? 1 : 0) - (r.mesh ? 1 : 0);
  r.mesh = mesh;
  r.bounds = mesh ? mesh->bounds : Bounds{};
  const Mat4& model = r.transform->localToWorldMatrix();
  r.casts = mesh && renderer.castShadow();
  const Material* first = materials.empty() ? nullptr : materials.front().get();
  r.flat = first && (first->transparent() || first->unlit());
  Tread(r, slot, model);
  const bool wasDrawn = r.drawn;
  r.drawn = mesh && !mesh->indices.empty();
  drawn_ += (r.drawn ? 1 : 0) - (wasDrawn ? 1 : 0);
  if (!r.drawn) {
    spheres_[slot] = Vec4(0, 0, 0, -1);
    if (wasDrawn) ++layout_;
    r.draws.clear();
    return;
  }
  spheres_[slot] = SphereOf(r.bounds, model);
  r.mirrored = Mirrored(model);
  // The keys as they were, to tell whether the batch order may have changed.
  constexpr size_t kKept = 8;
  DrawKey before[kKept];
  const size_t drawsBefore = r.draws.size();
  for (size_t i = 0; i < std::min(drawsBefore, kKept); ++i) before[i] = KeyOf(r.draws[i]);
  MeshBatcher::DrawsOf(renderer, model, r.mirrored, r.draws);
  // Beyond kKept draws the old keys are not all kept, so a record with 9 draws raises layout_ at
  // every full refresh; one with 8 or fewer does so only when it was not drawn before or its draw
  // count or keys changed.
  bool same = wasDrawn && drawsBefore == r.draws.size() && drawsBefore <= kKept;
  for (size_t i = 0; same && i < drawsBefore; ++i) same = before[i] == KeyOf(r.draws[i]);
  if (!same) ++layout_;
  Place(r);
}

// Returns false when the short way is not enough, and Refresh then goes on with the full work.
bool MeshScene::Replace(Record& r, uint32_t slot) {
  if (!r.drawn) return false;
  const Mat4& model = r.transform->localToWorldMatrix();
  if (Mirrored(model) != r.mirrored) return false;  // its batches change: all of it again
  spheres_[slot] = SphereOf(r.bounds, model);
  Tread(r, slot, model);
  PlaceModel(r, model);
  return true;
}

// Each half-axis is a column of the placement times the half-size: column (0, 0, 3) with extent 2
// gives (0, 0, 6). When nothing is cast, the old centre and axes stay, so readers must look at
// casts first.
void MeshScene::Tread(const Record& r, uint32_t slot, const Mat4& m) {
  Footprint& f = footprints_[slot];
  f.casts = r.casts && !r.flat;
  if (!f.casts) return;
  const Bounds& b = r.bounds;
  f.centre = Vec3(m * Vec4(b.center, 1));
  f.axes[0] = Vec3(m[0]) * b.extents.x;
  f.axes[1] = Vec3(m[1]) * b.extents.y;
  f.axes[2] = Vec3(m[2]) * b.extents.z;
}

void MeshScene::LookAtUses() {
  if (Material::lastRevision() == materialsSeen_ && Mesh::lastRevision() == meshesSeen_) return;
  materialsSeen_ = Material::lastRevision();
  meshesSeen_ = Mesh::lastRevision();
  // Every record is as its renderer is now, so every mesh and material listed is alive.
  for (auto& [thing, use] : uses_) {
    const unsigned now = use.material ? static_cast<const Material*>(thing)->revision()
                                      : static_cast<const Mesh*>(thing)->revision();
    if (now == use.revision) continue;
    use.revision = now;
    for (uint32_t slot : use.users) Mark(slot, true);
  }
}

void MeshScene::Update() {
  ++stamp_;
  changed_.clear();
  changedPlaces_.clear();
  // The first round brings the records' uses up to date before LookAtUses follows its raw
  // pointers; the second refreshes what that marked. A slot refreshed in both rounds appears twice
  // in changed_.
  for (int round = 0; round < 2; ++round) {
    // Refresh never marks, so the list does not grow under the walk.
    TouchMarked();
    for (uint32_t slot : marked_) {
      records_[slot].marked = false;
      Refresh(slot);
    }
    marked_.clear();
    if (round == 0) LookAtUses();
  }
  if (layout_ != sortedLayout_) SortDraws();
}

void MeshScene::TouchMarked() const {
  unsigned sum = 0;
  const bool placed = layout_ == sortedLayout_;
  for (uint32_t slot : marked_) {
    const Record& r = records_[slot];
    Touch(&r, 1, sum);  // the record's first line: what a move needs
    Touch(&spheres_[slot], sizeof(Vec4), sum);
    Touch(&changedAt_[slot], sizeof(uint64_t), sum);
    Touch(&footprints_[slot], sizeof(Footprint), sum);
    if (!r.renderer) continue;
    Touch(r.transform, sizeof(Transform), sum);
    if (const Transform* parent = r.transform->parent()) Touch(parent, sizeof(Transform), sum);
    if (!placed || !r.drawn || r.places == 0) continue;
    if (r.places > 1) Touch(r.placedAt.data(), r.placedAt.size() * sizeof(uint32_t), sum);
    r.ForEachPlace(
        [&](uint32_t at) { Touch(&orderInstances_[at], sizeof(MeshInstance::modelRows), sum); });
  }
  touched_ = sum;
}

void MeshScene::SortDraws() {
  sortedLayout_ = layout_;
  struct Keyed {
    uint64_t high, low, order;
    uint32_t slot, draw;
  };
  std::vector<Keyed> opaque, transparent;
  opaque.reserve(order_.size() + 16);
  for (uint32_t slot = 0; slot < records_.size(); ++slot) {
    Record& r = records_[slot];
    // Cleared for undrawn records too, so that none keeps places in the order being replaced.
    r.places = 0;
    if (!r.drawn) continue;
    for (uint32_t d = 0; d < r.draws.size(); ++d) {
      const MeshDraw& draw = r.draws[d];
      (draw.transparent ? transparent : opaque).push_back({draw.high, draw.low, r.order, slot, d});
    }
  }
  // Ties keep the order the renderers joined the engine in, and a renderer's draws theirs.
  std::sort(opaque.begin(), opaque.end(), [](const Keyed& a, const Keyed& b) {
    return std::tie(a.high, a.low, a.order, a.draw) < std::tie(b.high, b.low, b.order, b.draw);
  });
  std::sort(transparent.begin(), transparent.end(), [](const Keyed& a, const Keyed& b) {
    return std::tie(a.order, a.draw) < std::tie(b.order, b.draw);
  });
  order_.clear();
  orderInstances_.clear();
  detailed_.clear();
  transparentFrom_ = opaque.size();
  for (const auto* list : {&opaque, &transparent})
    for (const Keyed& k : *list) {
      Record& r = records_[k.slot];
      const MeshDraw& d = r.draws[k.draw];
      r.placedAt.resize(r.draws.size());
      r.placedAt[k.draw] = static_cast<uint32_t>(order_.size());
      r.places = static_cast<uint16_t>(r.draws.size());
      if (k.draw == 0) r.firstPlace = r.placedAt[0];
      const bool detailed = !d.transparent && r.mesh->lowDetail;
      if (detailed) detailed_.push_back(static_cast<uint32_t>(order_.size()));
      order_.push_back({d.high, d.low, r.mesh, k.slot, d.subMesh, detailed});
      orderInstances_.push_back(d.instance);
      // A move since the record was restyled wrote only its placed instances.
      orderInstances_.back().SetModel(r.transform->localToWorldMatrix());
    }
}

void MeshScene::PlaceModel(const Record& r, const Mat4& model) {
  if (layout_ != sortedLayout_) return;  // the order is made again at the end of the update
  r.ForEachPlace([&](uint32_t at) {
    orderInstances_[at].SetModel(model);
    changedPlaces_.push_back(at);
  });
}

// The draws may carry new instances under unchanged keys, so each is written whole, not just its
// placement. placedAt still fits r.draws, since a different number of draws would have raised
// layout_.
void MeshScene::Place(const Record& r) {
  if (layout_ != sortedLayout_) return;  // the order is made again at the end of the update
  for (size_t d = 0; d < r.draws.size(); ++d) {
    orderInstances_[r.placedAt[d]] = r.draws[d].instance;
    changedPlaces_.push_back(r.placedAt[d]);
  }
}

}  // namespace engine
