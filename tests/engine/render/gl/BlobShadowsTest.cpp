// Which objects get a shadow patch on the ground, and its shape. No OpenGL needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/meshes/BoxMesh.h"
#include "engine/host/Host.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/BlobShadows.h"
#include "engine/render/gl/FrameScene.h"
#include "engine/render/gl/MeshScene.h"

using namespace engine;

namespace {

// Builds shadow patches from small scenes of boxes and checks which objects get one, where its
// vertices lie and what a rebuild leaves alone. Each test sets up a Host and its objects,
// FrameScene::Collect gathers the meshes from that host's engine, and BlobShadows::Build turns
// them into patches read back through casters(), vertices(), circles() and changes(). The tests
// that move crates keep one BlobShadows over several builds, because what they check is how a
// build follows the one before it.
struct Case {
  const char* what;
  Vec3 position;
  Vec3 scale;
  bool castShadow;
  bool patch;
};

TEST(BlobShadows, OnlyStandingObjectsNearTheGroundCastAPatch) {
  // A unit box reaches half its scale above and below its position. The first crate spans 0 to 1
  // and stands on the ground, the second has its underside at 1, the third at 9.5, and the sunk
  // one spans -0.5 to 0.5.
  const std::vector<Case> cases = {
      {"a crate on the ground", {0, 0.5f, 0}, {1, 1, 1}, true, true},
      {"a crate just above it", {0, 1.5f, 0}, {1, 1, 1}, true, true},
      {"a crate high in the air", {0, 10, 0}, {1, 1, 1}, true, false},
      {"a flat plate (the ground, a line)", {0, 0.01f, 0}, {10, 0.01f, 10}, true, false},
      {"a crate sunk into the ground", {0, 0, 0}, {1, 1, 1}, true, false},
      {"a crate told not to cast", {0, 0.5f, 0}, {1, 1, 1}, false, false},
  };
  for (const Case& c : cases) {
    // A host for each case keeps earlier crates out of the scene, so the count can only be 0 or 1.
    Host host;
    GameObject* o = GameObject::Create("Crate");
    o->transform().SetPosition(c.position);
    o->transform().SetLocalScale(c.scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(game::BoxMesh::Unit());
    r->SetCastShadow(c.castShadow);
    BlobShadows shadows;
    shadows.Build(*FrameScene::Collect(host.engine()).meshes);
    EXPECT_EQ(shadows.casters(), c.patch ? 1 : 0) << c.what;
  }
}

TEST(BlobShadows, PatchLiesOnTheGroundAndTurnsWithTheObject) {
  Host host;
  GameObject* o = GameObject::Create("Car");
  // Half the height of 1.2 puts the underside exactly at ground height 0.
  o->transform().SetPosition({3, 0.6f, 4});
  o->transform().SetLocalScale({2, 1.2f, 4});
  o->transform().SetEulerAngles({0, 90, 0});  // long side now along x
  auto* r = o->AddComponent<MeshRenderer>();
  r->SetMesh(game::BoxMesh::Unit());
  BlobShadows shadows;
  shadows.groundHeight = 0;
  shadows.Build(*FrameScene::Collect(host.engine()).meshes);
  ASSERT_EQ(shadows.vertices().size(), size_t{BlobShadows::kPatchVertices});
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  for (const BlobVertex& v : shadows.vertices()) {
    EXPECT_NEAR(v.position[1], 0, 0.05f);
    minX = std::min(minX, v.position[0]);
    maxX = std::max(maxX, v.position[0]);
    minZ = std::min(minZ, v.position[2]);
    maxZ = std::max(maxZ, v.position[2]);
  }
  // Turning the car must not shift its patch: the middle stays at the car's own x and z.
  EXPECT_NEAR((minX + maxX) / 2, 3, 1e-4f);
  EXPECT_NEAR((minZ + maxZ) / 2, 4, 1e-4f);
  EXPECT_GT(maxX - minX, 4) << "the long side, past the outline";
  EXPECT_GT(maxZ - minZ, 2) << "the short side, past the outline";
  // The turned outline measures 4 by 2. A rim of width w adds 2w to both extents, so it cancels
  // out and leaves 4 - 2 = 2 whatever w is.
  EXPECT_NEAR((maxX - minX) - (maxZ - minZ), 2, 1e-3f) << "a rim of one width all round";
}

// A patch reaches past its caster's outline by the same soft rim on every side, a width for
// the caster's size: the ends of a long wall fade as quickly as its sides, not over its length.
TEST(BlobShadows, TheSoftRimIsOneWidthAllRoundWhateverTheLength) {
  const struct {
    const char* what;
    Vec3 scale;
  } cases[] = {{"a crate", {0.3f, 0.5f, 0.3f}},
               {"a car", {1.8f, 1.4f, 4.4f}},
               {"a long wall", {0.3f, 2, 24}},
               {"a house", {9, 6, 7}}};
  for (const auto& c : cases) {
    Host host;
    GameObject* o = GameObject::Create("Caster");
    o->transform().SetPosition({0, c.scale.y / 2, 0});
    o->transform().SetLocalScale(c.scale);
    o->AddComponent<MeshRenderer>()->SetMesh(game::BoxMesh::Unit());
    BlobShadows shadows;
    shadows.Build(*FrameScene::Collect(host.engine()).meshes);
    ASSERT_EQ(shadows.vertices().size(), size_t{BlobShadows::kPatchVertices}) << c.what;
    // How far the patch reaches past the outline on each axis. The caster is centred on x = z = 0
    // and not turned, so half its scale is the outline: 0.15 in x and 12 in z for the long wall.
    float pastX = 0, pastZ = 0;
    for (const BlobVertex& v : shadows.vertices()) {
      pastX = std::max(pastX, std::abs(v.position[0]) - c.scale.x / 2);
      pastZ = std::max(pastZ, std::abs(v.position[2]) - c.scale.z / 2);
    }
    EXPECT_NEAR(pastX, pastZ, 1e-4f) << c.what;
    // The rim may grow with the caster, but only between these two limits; the 1e-4 allows for
    // rounding.
    EXPECT_GE(pastX, 1.5f * BlobShadows::kNarrowestRim - 1e-4f) << c.what;
    EXPECT_LE(pastX, 1.5f * BlobShadows::kWidestRim + 1e-4f) << c.what;
  }
}

// `count` unit crates standing on the ground, 3 m apart along x.
std::vector<GameObject*> CratesInARow(int count) {
  // Crate i stands at x = 3i. The tests below use the same i to find its patch: circles()[i], and
  // the kPatchVertices vertices from i * kPatchVertices on.
  std::vector<GameObject*> crates;
  for (int i = 0; i < count; ++i) {
    GameObject* o = GameObject::Create("Crate");
    o->transform().SetPosition({static_cast<float>(i * 3), 0.5f, 0});
    o->AddComponent<MeshRenderer>()->SetMesh(game::BoxMesh::Unit());
    crates.push_back(o);
  }
  return crates;
}

}  // namespace

// A caster that rises out of reach keeps its place with an empty patch, so the patches of the
// others stay where they lie; landing again brings its patch back in the same place.
TEST(BlobShadows, ARisingCasterKeepsItsPlaceAndShowsNothing) {
  Host host;
  const std::vector<GameObject*> crates = CratesInARow(3);
  BlobShadows shadows;
  // Collects the scene anew each time, so that a build sees the positions set since the last one.
  const auto build = [&] { shadows.Build(*FrameScene::Collect(host.engine()).meshes); };
  build();
  ASSERT_EQ(shadows.casters(), 3);
  // A copy, because the builds below rewrite the patches inside shadows.
  const std::vector<BlobVertex> before = shadows.vertices();
  crates[1]->transform().SetPosition({3, 30, 0});
  build();
  EXPECT_EQ(shadows.casters(), 2);
  // Only two crates cast now, yet there are still vertices for three patches.
  ASSERT_EQ(shadows.vertices().size(), before.size());
  EXPECT_LT(shadows.circles()[1].w, 0) << "the risen one shows nothing";
  constexpr size_t n = BlobShadows::kPatchVertices;
  for (size_t v = n; v < 2 * n; ++v)
    EXPECT_EQ(shadows.vertices()[v].strength, 0) << "an empty patch";
  for (size_t v = 2 * n; v < 3 * n; ++v)
    EXPECT_EQ(shadows.vertices()[v].position[0], before[v].position[0]) << "the last one stays";
  crates[1]->transform().SetPosition({3, 0.5f, 0});
  build();
  EXPECT_EQ(shadows.casters(), 3);
  EXPECT_EQ(shadows.vertices()[n].position[0], before[n].position[0]);
  EXPECT_GE(shadows.circles()[1].w, 0);
}

// What a copy of the patches (the GPU's) is brought up to date from.
TEST(BlobShadows, ChangesNameTheRewrittenPatchesAndTheRevisionTheyFollow) {
  Host host;
  const std::vector<GameObject*> crates = CratesInARow(4);
  BlobShadows shadows;
  const auto build = [&] { shadows.Build(*FrameScene::Collect(host.engine()).meshes); };
  build();
  const PatchChanges laid = shadows.changes();
  EXPECT_NE(laid.revision, 0u);
  EXPECT_EQ(laid.before, 0u) << "laid afresh: every patch is new";

  // Only z changes here, and the later crate moves first. The order in which places are reported
  // is left open, which is why they are sorted before the comparison.
  crates[3]->transform().SetPosition({9, 0.5f, 2});
  crates[1]->transform().SetPosition({3, 0.5f, 2});
  build();
  const PatchChanges moved = shadows.changes();
  // The changes lead from one revision to the next. A copy that holds revision `before` needs only
  // the listed places to reach `revision`.
  EXPECT_EQ(moved.before, laid.revision);
  EXPECT_NE(moved.revision, laid.revision);
  ASSERT_NE(moved.places, nullptr);
  std::vector<uint32_t> places = *moved.places;
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<uint32_t>{1, 3}));

  // An unchanged scene must not get a new revision, or every copy would be brought up to date for
  // nothing.
  build();  // nothing moved
  EXPECT_EQ(shadows.changes().revision, moved.revision);

  // Built from the same scene, but a copy that knows its source only by revision must still be
  // able to tell the two sets apart.
  BlobShadows other;
  other.Build(*FrameScene::Collect(host.engine()).meshes);
  EXPECT_NE(other.changes().revision, moved.revision) << "no two shadow sets share a revision";
}
