// How the renderer groups a scene into draw calls. No OpenGL needed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "content/meshes/BoxMesh.h"
#include "content/meshes/ConeMesh.h"
#include "content/meshes/WheelMesh.h"
#include "engine/host/Host.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/FrameScene.h"
#include "engine/render/gl/MeshBatcher.h"
#include "engine/render/gl/MeshScene.h"

using namespace engine;

namespace {

// Lays out small scenes and checks how MeshBatcher groups them into batches and instances: what
// shares a draw call, what is split off, left out, sorted or drawn with a coarser mesh. Add puts
// an object with its own material into the fixture's host, and Build collects that host's scene
// and hands it to the batcher with the camera. Objects stay in the host for the whole test, so the
// loops switch each one off before the next case. The batcher stays too, and a later build may
// depend on an earlier one, as the tests of detail thresholds and of a view that stays show.
class MeshBatcherTest : public ::testing::Test {
 protected:
  MeshRenderer* Add(std::shared_ptr<Mesh> mesh, Vec3 at, Color c, bool transparent = false) {
    GameObject* o = GameObject::Create("Thing");
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    // A new material for every renderer, so when objects share a batch it is not because they
    // share a material object.
    auto m = std::make_shared<Material>();
    m->SetColor(c);
    m->SetTransparent(transparent);
    r->SetMaterial(m);
    renderers.push_back(r);
    return r;
  }
  // The frame's gathering brings the engine's record of its renderers up to date.
  void Build() { batcher.Build(*FrameScene::Collect(host.engine()).meshes, viewProjection, eye); }

  Host host;
  std::vector<const MeshRenderer*> renderers;
  MeshBatcher batcher;
  // Must be declared before viewProjection, whose initialiser reads it. The camera looks from here
  // at the origin, so larger z is farther away.
  Vec3 eye{0, 5, -30};
  Mat4 viewProjection = glm::perspectiveLH_NO(1.0f, 16 / 9.0f, 0.3f, 1000.0f) *
                        glm::lookAtLH(eye, Vec3{0, 0, 0}, Vec3{0, 1, 0});
};

TEST_F(MeshBatcherTest, RecolouredCopiesOfAMeshShareOneBatch) {
  auto box = game::BoxMesh::Unit();
  auto cone = game::ConeMesh::Build();  // two sub-meshes, two materials
  // Integer division lays the objects out in 10 rows of 20, x from -10 to 9 and z from 0 to 9. All
  // of them are in view, so culling cannot lower the counts below.
  for (int i = 0; i < 200; ++i) {
    Add(box, {static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20)},
        Color(static_cast<float>(i) / 200.0f, 0, 0));
    MeshRenderer* c =
        Add(cone, {static_cast<float>(i % 20) - 10, 1, static_cast<float>(i / 20)}, Color::yellow);
    c->AddMaterial(std::make_shared<Material>());
  }
  Build();
  ASSERT_EQ(batcher.opaque().size(), 2u) << "box; cone body and band in one";
  int instances = 0;
  for (const MeshBatch& b : batcher.opaque()) instances += b.count;
  // A cone whose body and band are drawn together is one instance: 200 boxes and 200 cones. Drawn
  // apart, the bands would make it 600.
  EXPECT_EQ(instances, 400);
  EXPECT_EQ(batcher.instances().size(), 400u);
}

TEST_F(MeshBatcherTest, SubMeshesDrawTogetherOnlyWhenTheirMaterialsAllow) {
  auto cone = game::ConeMesh::Build();
  const struct {
    const char* what;
    bool transparentBand, texturedBand, oneMaterial;
    size_t batches;
  } cases[] = {
      {"colours only", false, false, false, 1},
      {"a transparent band", true, false, false, 2},
      {"a textured band", false, true, false, 2},
      {"a material for the body only", false, false, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    renderers.clear();
    MeshRenderer* r = Add(cone, {0, 0, 0}, Color::red);
    if (!c.oneMaterial) {
      auto band = std::make_shared<Material>();
      band->SetColor(Color::white);
      // The body is lit and the band is not, yet they can still share a batch, because colour and
      // lighting are kept per material slot in the instance.
      band->SetUnlit(true);
      band->SetTransparent(c.transparentBand);
      if (c.texturedBand) band->SetTexture(Texture::Solid("t", Color::white));
      r->AddMaterial(band);
    }
    Build();
    // Both lists are counted, since a transparent band leaves the opaque one. The red body is
    // opaque in every case, so front() below has a batch to return.
    EXPECT_EQ(batcher.opaque().size() + batcher.transparent().size(), c.batches);
    const MeshBatch& first = batcher.opaque().front();
    if (c.batches == 1 && !c.oneMaterial) {
      EXPECT_EQ(first.subMesh, MeshBatch::kAllSubMeshes);
      const MeshInstance& i = batcher.instances().front();
      EXPECT_EQ(i.color(0), Color::red) << "slot 0: the red body";
      EXPECT_EQ(i.color(1), Color::white) << "slot 1: the white band";
      EXPECT_FALSE(i.unlit(0)) << "the body is lit";
      EXPECT_TRUE(i.unlit(1)) << "the band is not";
    } else {
      // Drawn apart, the body comes first as sub-mesh 0. With a single material it is also the
      // only batch: the band has no material and is not drawn.
      EXPECT_EQ(first.subMesh, 0);
    }
    // Without this the next case would count this cone's batches as well.
    r->gameObject()->SetActive(false);
  }
}

TEST(MeshBatcherSubMeshes, ApartWhenOneAfterAnotherAndSharingNoVertex) {
  // Makes a mesh of six vertices, all at the origin, since only the indices and the sub-mesh
  // ranges (first index, count) matter here.
  auto mesh = [](std::vector<uint32_t> indices, std::vector<SubMesh> subs) {
    auto m = std::make_shared<Mesh>();
    m->positions.assign(6, Vec3(0));
    m->indices = std::move(indices);
    m->subMeshes = std::move(subs);
    return m;
  };
  EXPECT_TRUE(MeshBatcher::SubMeshesApart(*mesh({0, 1, 2, 3, 4, 5}, {{0, 3}, {3, 3}})));
  EXPECT_FALSE(MeshBatcher::SubMeshesApart(*mesh({0, 1, 2, 2, 3, 4}, {{0, 3}, {3, 3}})))
      << "vertex 2 in both";
  EXPECT_FALSE(MeshBatcher::SubMeshesApart(*mesh({0, 1, 2, 3, 4, 5}, {{3, 3}, {0, 3}})))
      << "out of order";
  EXPECT_FALSE(MeshBatcher::SubMeshesApart(*mesh({0, 1, 2, 3, 4, 5}, {{0, 3}})))
      << "one sub-mesh has nothing to merge";
  auto changed = mesh({0, 1, 2, 3, 4, 5}, {{0, 3}, {3, 3}});
  EXPECT_TRUE(MeshBatcher::SubMeshesApart(*changed));
  // The second triangle becomes 0, 4, 5 and now shares vertex 0 with the first.
  changed->indices[3] = 0;
  changed->Apply();
  EXPECT_FALSE(MeshBatcher::SubMeshesApart(*changed)) << "worked out again after Apply";
}

TEST_F(MeshBatcherTest, TexturesAndMirroringSplitBatches) {
  auto box = game::BoxMesh::Unit();
  Add(box, {0, 0, 0}, Color::white);
  Add(box, {1, 0, 0}, Color::white);
  MeshRenderer* textured = Add(box, {2, 0, 0}, Color::white);
  textured->MaterialInstance()->SetTexture(Texture::Solid("t", Color::red));
  MeshRenderer* mirrored = Add(box, {3, 0, 0}, Color::white);
  mirrored->transform().SetLocalScale({-1, 1, 1});  // turns its faces inside out
  Build();
  // The two plain boxes share a batch; the textured one and the mirrored one each need their own.
  EXPECT_EQ(batcher.opaque().size(), 3u);
}

TEST_F(MeshBatcherTest, TransparentSurfacesComeFarthestFirst) {
  auto box = game::BoxMesh::Unit();
  // From the eye at z = -30 these lie 35, 20 and 50 away along z. They are added as middle, near,
  // far, so neither the order of adding nor its reverse gives the expected result.
  Add(box, {0, 0, 5}, Color::white, true)->gameObject()->SetName("middle");
  Add(box, {0, 0, -10}, Color::white, true)->gameObject()->SetName("near");
  Add(box, {0, 0, 20}, Color::white, true)->gameObject()->SetName("far");
  Build();
  EXPECT_TRUE(batcher.opaque().empty());
  ASSERT_EQ(batcher.instances().size(), 3u);
  std::vector<float> zs;
  for (const MeshInstance& i : batcher.instances()) zs.push_back(i.translation().z);
  EXPECT_EQ(zs, (std::vector<float>{20, 5, -10}));
}

TEST_F(MeshBatcherTest, ObjectsOutsideTheViewAreLeftOut) {
  auto box = game::BoxMesh::Unit();
  // The only one in view. At this distance the view reaches about 29 to either side, well short of
  // the box at x = 500.
  Add(box, {0, 0, 0}, Color::white);
  Add(box, {0, 0, -60}, Color::white);   // behind the eye
  Add(box, {500, 0, 0}, Color::white);   // far off to the side
  Add(box, {0, 0, 2000}, Color::white);  // beyond the far plane
  Build();
  EXPECT_EQ(batcher.instances().size(), 1u);
  EXPECT_EQ(batcher.culled(), 3);
}

}  // namespace

TEST_F(MeshBatcherTest, AWheelThatLooksSmallDrawsWithFewerSegments) {
  const auto wheel = game::WheelMesh::Build(0.36f, 0.26f);
  // Two coarser versions hang one behind the other, and the table below needs both.
  ASSERT_TRUE(wheel->lowDetail && wheel->lowDetail->lowDetail);
  const Mesh* half = wheel->lowDetail.get();
  const Mesh* third = half->lowDetail.get();
  EXPECT_LT(half->positions.size(), wheel->positions.size());
  EXPECT_LT(third->positions.size(), half->positions.size());
  // The direction from the eye to the origin, which is the middle of the view, so a wheel placed
  // along it is in sight at every distance used.
  const Vec3 ahead = glm::normalize(-eye);
  // Its bounding sphere (radius 0.53) spans 0.96 / distance of the view's height.
  const struct {
    // By that formula the sphere spans 0.096 of the height at 10, 0.064 at 15, 0.048 at 20 and
    // 0.032 at 30. The whole wheel therefore gives way to the half version between 10 and 15, and
    // that to the third between 20 and 30.
    float distance;
    const Mesh* drawn;
  } cases[] = {{4, wheel.get()}, {10, wheel.get()}, {15, half},
               {20, half},       {30, third},       {200, third}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    renderers.clear();
    // A new wheel for each distance instead of one that moves, so there is no previously drawn
    // version to hold on to.
    MeshRenderer* r = Add(wheel, eye + ahead * c.distance, Color::black);
    r->AddMaterial(std::make_shared<Material>());
    Build();
    ASSERT_EQ(batcher.opaque().size(), 1u);
    EXPECT_EQ(batcher.opaque().front().mesh, c.drawn);
    EXPECT_EQ(batcher.opaque().front().subMesh, MeshBatch::kAllSubMeshes) << "tyre and rim in one";
    r->gameObject()->SetActive(false);
  }
}

TEST_F(MeshBatcherTest, ACoarserMeshWithOtherSubMeshesIsNotUsed) {
  auto fine = game::WheelMesh::Make(0.36f, 0.26f);
  fine->lowDetail = game::BoxMesh::Unit();  // one sub-mesh against the wheel's two
  fine->lowDetailBelow = 1;
  // At 100 away the wheel spans about 0.01 of the view's height, far below the limit of 1 set
  // above. Size alone would pick the box, so only the differing sub-mesh count keeps the fine
  // mesh.
  Add(fine, eye + glm::normalize(-eye) * 100.0f, Color::black);
  Build();
  ASSERT_EQ(batcher.opaque().size(), 1u);
  EXPECT_EQ(batcher.opaque().front().mesh, fine.get());
}

// A wheel near a detail threshold keeps the version it was drawn with until it is clearly
// past the threshold, so that driving along the line does not flip it every frame.
TEST_F(MeshBatcherTest, AWheelNearAThresholdKeepsItsVersionUntilClearlyPast) {
  const auto wheel = game::WheelMesh::Build(0.36f, 0.26f);
  const Mesh* half = wheel->lowDetail.get();
  const Vec3 ahead = glm::normalize(-eye);
  MeshRenderer* r = Add(wheel, eye + ahead * 11.0f, Color::black);
  r->AddMaterial(std::make_shared<Material>());
  // Its sphere spans 0.96 / distance of the view's height; the half version is below 8 %,
  // that is beyond 12 m, and the margin is a tenth of that either way.
  const struct {
    // The order matters, as each step starts from the version drawn before. Going out, the whole
    // wheel holds until it spans less than 0.072: 12.5 gives 0.077 and keeps it, 14 gives 0.069
    // and switches. Coming back, the half version holds until 0.088: 11.5 gives 0.083 and keeps
    // it, 10.5 gives 0.091 and switches.
    float distance;
    const Mesh* drawn;
  } steps[] = {{11, wheel.get()}, {12.5f, wheel.get()}, {14, half},
               {12.5f, half},     {11.5f, half},        {10.5f, wheel.get()}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.distance);
    // The same renderer is moved and the same batcher used throughout, otherwise there would be no
    // version to keep.
    r->transform().SetPosition(eye + ahead * s.distance);
    Build();
    ASSERT_EQ(batcher.opaque().size(), 1u);
    EXPECT_EQ(batcher.opaque().front().mesh, s.drawn);
  }
  // The last step drew the whole wheel, and with the margin it would be kept at 12.5, as in the
  // second step. At 0.077 it is below 0.08, so now it switches at once.
  batcher.detailMargin = 0;
  r->transform().SetPosition(eye + ahead * 12.5f);
  Build();
  EXPECT_EQ(batcher.opaque().front().mesh, half) << "without the margin, the threshold alone";
}

// A camera that stays put looks again only at the renderers that changed; what it draws must
// be what a view built afresh draws.
TEST_F(MeshBatcherTest, AViewThatStaysDrawsWhatAFreshOneDraws) {
  batcher.detailMargin = 0;  // a fresh view has no versions to keep
  const auto wheel = game::WheelMesh::Build(0.36f, 0.26f);
  const Vec3 ahead = glm::normalize(-eye);
  std::vector<MeshRenderer*> things;
  for (int i = 0; i < 3; ++i)
    things.push_back(Add(game::BoxMesh::Unit(), {i * 2.0f, 0, 0}, Color::white));
  // These become things[3] and things[4], after the three boxes. At 6 the wheel is drawn whole, at
  // 14 with the half version.
  for (float d : {6.0f, 14.0f}) {
    things.push_back(Add(wheel, eye + ahead * d, Color::black));
    things.back()->AddMaterial(std::make_shared<Material>());
  }
  // Run in order on one scene, each step starting from what the earlier ones left. The empty steps
  // cover the first build and a build after which nothing has changed.
  const std::function<void()> steps[] = {
      [] {},
      [&] {
        things[0]->transform().SetPosition({0, 0, -60});
      },  // behind the eye
      [&] {
        things[1]->transform().SetPosition({3, 1, 0});
      },  // moves, still in view
      [&] {
        things[0]->transform().SetPosition({-2, 0, 0});
      },                                                                 // back in
      [&] { things[3]->transform().SetPosition(eye + ahead * 40.0f); },  // far: coarser
      [&] { things[4]->transform().SetPosition(eye + ahead * 5.0f); },   // near: finer
      [&] {
        things[3]->transform().SetPosition({600, 0, 0});
      },                                                                // out of view
      [&] { things[3]->transform().SetPosition(eye + ahead * 8.0f); },  // in again, near
      [&] { things[2]->SetEnabled(false); },
      [] {},
  };
  int step = 0;
  for (const auto& change : steps) {
    SCOPED_TRACE(step++);
    change();
    // Collected once and given to both batchers, so any difference comes from what the lasting one
    // kept from earlier builds.
    const MeshScene& scene = *FrameScene::Collect(host.engine()).meshes;
    batcher.Build(scene, viewProjection, eye);
    // Has no earlier build to draw on, so it must look at every renderer.
    MeshBatcher fresh;
    fresh.detailMargin = 0;
    fresh.Build(scene, viewProjection, eye);
    EXPECT_EQ(batcher.culled(), fresh.culled());
    // Equal sizes are asserted before the loop, since it indexes both lists with the same b.
    ASSERT_EQ(batcher.opaque().size(), fresh.opaque().size());
    for (size_t b = 0; b < fresh.opaque().size(); ++b) {
      EXPECT_EQ(batcher.opaque()[b].mesh, fresh.opaque()[b].mesh);
      EXPECT_EQ(batcher.opaque()[b].count, fresh.opaque()[b].count);
    }
    ASSERT_EQ(batcher.instances().size(), fresh.instances().size());
    // Compared place by place, so the instances must come in the same order too, even after an
    // object has left the view and come back.
    for (size_t i = 0; i < fresh.instances().size(); ++i)
      EXPECT_EQ(batcher.instances()[i].translation(), fresh.instances()[i].translation());
  }
}
