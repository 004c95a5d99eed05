/*
 * Keeps one four-cornered ground patch per shadow caster and rewrites as few of them as it can.
 * Build compares its settings and the scene's id and stamp with those of the last call, then does
 * nothing, rewrites the changed casters' patches, or lays everything afresh. Both ways of
 * rewriting go through Put, which keeps vertices, circles and the count of showing patches in
 * step, and end in a new revision when a patch was written.
 */
#include "engine/render/gl/BlobShadows.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/render/gl/MeshScene.h"
#include "engine/render/gl/Prefetch.h"

namespace engine {

namespace {
constexpr float kLift = 0.02f;  // above the ground, below anything standing on it
}  // namespace

void BlobShadows::Build(const MeshScene& scene) {
  const float settings[4] = {groundHeight, fadeHeight, strength, minimumHeight};
  const bool sameSettings = std::memcmp(settings, settings_, sizeof settings) == 0;
  if (sameSettings && scene.id() == sceneId_ && scene.stamp() == stamp_) return;  // nothing new
  // Only the changes of the scene's last update are at hand; after a gap, all of it again.
  const bool afresh = !sameSettings || scene.id() != sceneId_ || scene.stamp() != stamp_ + 1;
  std::memcpy(settings_, settings, sizeof settings);
  sceneId_ = scene.id();
  stamp_ = scene.stamp();
  // SamePlaces also confirms that placeOf_ still has an entry per slot, which the indexing by
  // changed slot below relies on.
  if (afresh || !SamePlaces(scene)) {
    Lay(scene);
    return;
  }
  TouchChanged(scene);
  changedPlaces_.clear();
  for (uint32_t slot : scene.changed())
    if (const uint32_t place = placeOf_[slot]; place != kNoPatch) {
      Put(scene.footprints()[slot], place);
      changedPlaces_.push_back(place);
    }
  // When only records without a patch changed, the revision stays, and a copy of the vertices made
  // elsewhere remains current.
  if (!changedPlaces_.empty()) NewRevision(false);
}

void BlobShadows::NewRevision(bool relaid) {
  static std::atomic<uint64_t> last{0};  // shared, so that no two changes anywhere look alike
  // The counter is raised before use, so 0 is never a real revision and can stand for "everything
  // may differ".
  before_ = relaid ? 0 : revision_;
  revision_ = ++last;
  if (relaid) changedPlaces_.clear();
}

void BlobShadows::TouchChanged(const MeshScene& scene) {
  unsigned sum = 0;
  for (uint32_t slot : scene.changed())
    if (const uint32_t place = placeOf_[slot]; place != kNoPatch) {
      Touch(&vertices_[size_t{place} * kPatchVertices], kPatchVertices * sizeof(BlobVertex), sum);
      Touch(&circles_[place], sizeof(Vec4), sum);
    }
  touched_ = sum;
}

bool BlobShadows::SamePlaces(const MeshScene& scene) const {
  if (placeOf_.size() != scene.slots()) return false;
  for (uint32_t slot : scene.changed())
    if (scene.footprints()[slot].casts != (placeOf_[slot] != kNoPatch)) return false;
  return true;
}

// Places are numbered in a first pass so the arrays can be sized before any patch is written:
// slots that cast, don't cast and cast get place 0, none and 1.
void BlobShadows::Lay(const MeshScene& scene) {
  placeOf_.assign(scene.slots(), kNoPatch);
  uint32_t places = 0;
  for (uint32_t slot = 0; slot < scene.slots(); ++slot)
    if (scene.footprints()[slot].casts) placeOf_[slot] = places++;
  vertices_.resize(size_t{places} * kPatchVertices);
  circles_.resize(places);
  showing_ = 0;
  for (uint32_t slot = 0; slot < scene.slots(); ++slot) {
    if (placeOf_[slot] == kNoPatch) continue;
    // resize keeps old circles, and Put would take an old radius for a patch already counted in
    // showing_, which has just been set to zero.
    circles_[placeOf_[slot]].w = -1;  // shows nothing yet
    Put(scene.footprints()[slot], placeOf_[slot]);
  }
  NewRevision(true);
}

void BlobShadows::Put(const MeshScene::Footprint& f, uint32_t place) {
  BlobVertex* patch = &vertices_[size_t{place} * kPatchVertices];
  // Read before the circle is overwritten, since the count moves only when a patch appears or
  // disappears.
  const bool showed = circles_[place].w >= 0;
  const bool shows = Work(f, patch) > 0;
  if (shows) {
    circles_[place] = CircleOf(patch);
  } else {
    std::fill(patch, patch + kPatchVertices, BlobVertex{});
    circles_[place] = Vec4(0, 0, 0, -1);
  }
  showing_ += (shows ? 1 : 0) - (showed ? 1 : 0);
}

Vec4 BlobShadows::CircleOf(const BlobVertex* patch) {
  const auto at = [](const BlobVertex& v) {
    return Vec3(v.position[0], v.position[1], v.position[2]);
  };
  // A parallelogram's diagonals share their midpoint, so the middle of one is the centre, and half
  // the longer one reaches all four corners.
  const Vec3 a = at(patch[0]), c = at(patch[2]);
  const float radius =
      0.5f * std::max(glm::distance(a, c), glm::distance(at(patch[1]), at(patch[3])));
  return Vec4((a + c) * 0.5f, radius);
}

int BlobShadows::Work(const MeshScene::Footprint& f, BlobVertex* out) const {
  const Vec3 centre = f.centre;
  Vec3 axes[3] = {f.axes[0], f.axes[1], f.axes[2]};
  // The axes are half-extents, so their absolute y parts add up to half the height of the box
  // however it is turned.
  const float halfHeight = std::abs(axes[0].y) + std::abs(axes[1].y) + std::abs(axes[2].y);
  const float base = centre.y - halfHeight;
  const float above = base - groundHeight;
  if (halfHeight * 2 < minimumHeight || above > fadeHeight || above < -0.1f) return 0;

  // The two axes that lie most along the ground span the footprint.
  // (Longest first, equal ones in their own order.)
  float reach[3];
  for (int i = 0; i < 3; ++i) {
    axes[i].y = 0;
    reach[i] = glm::dot(axes[i], axes[i]);
  }
  int order[3] = {0, 1, 2};
  for (int i = 1; i < 3; ++i)
    for (int j = i; j > 0 && reach[order[j]] > reach[order[j - 1]]; --j)
      std::swap(order[j], order[j - 1]);
  const float halfU = std::sqrt(reach[order[0]]), halfV = std::sqrt(reach[order[1]]);
  // Guards the divisions below: a footprint with almost no width has no usable direction.
  if (halfU < 1e-4f || halfV < 1e-4f) return 0;
  const Vec3 alongU = axes[order[0]] / halfU, alongV = axes[order[1]] / halfV;

  // For half-sides of 2 and 1 the rim is 0.6, boxU is 2.33 and edgeU 4.83, so the patch reaches
  // 2.9 from the centre, one and a half rims past the outline.
  const float rim = std::clamp(halfV * 0.6f, kNarrowestRim, kWidestRim);
  // The straight part, in rims; a footprint narrower than its corners is one round blob.
  const float boxU = std::max(halfU / rim - 1, 0.0f), boxV = std::max(halfV / rim - 1, 0.0f);
  const float edgeU = boxU + 2.5f, edgeV = boxV + 2.5f;  // where the patch has faded out
  // At the default settings an object 1.5 above the ground gets half of 0.6, which is 0.3; one
  // sunk slightly below it is clamped to full strength.
  const float s = strength * (1 - std::clamp(above, 0.0f, fadeHeight) / fadeHeight);
  const Vec3 c{centre.x, groundHeight + kLift, centre.z};
  auto corner = [&](float a, float b) {
    const Vec3 p = c + alongU * (a * edgeU * rim) + alongV * (b * edgeV * rim);
    return BlobVertex{{p.x, p.y, p.z}, {a * edgeU, b * edgeV}, {boxU, boxV}, s};
  };
  out[0] = corner(-1, -1);
  out[1] = corner(1, -1);
  out[2] = corner(1, 1);
  out[3] = corner(-1, 1);
  return kPatchVertices;
}

}  // namespace engine
