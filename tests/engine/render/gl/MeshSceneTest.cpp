// The renderer's kept record of the mesh renderers: every kind of change still reaches the
// instances it draws, and what it keeps matches what a fresh look at the scene gives. No
// OpenGL needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "content/meshes/BoxMesh.h"
#include "content/meshes/ConeMesh.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/BlobShadows.h"
#include "engine/render/gl/FrameScene.h"
#include "engine/render/gl/MeshBatcher.h"
#include "engine/render/gl/MeshScene.h"
#include "progress/GameData.h"

using namespace engine;

namespace {

// Each call makes a new material. Renderers share one only when a test hands them the same
// pointer.
std::shared_ptr<Material> Paint(Color c, bool transparent = false) {
  auto m = std::make_shared<Material>();
  m->SetColor(c);
  m->SetTransparent(transparent);
  return m;
}

// One drawn instance: where it stands and its colour.
struct Seen {
  float x, z;
  Color color;
};

// The batcher and the shadows live as long as the fixture, so calling Frame again tests how their
// kept state follows a change and not just a first build.
class MeshSceneTest : public ::testing::Test {
 public:
  // The material is taken by value and moved on, so a caller who keeps its own pointer shares the
  // material with the renderer.
  MeshRenderer* Box(const char* name, Vec3 at, std::shared_ptr<Material> m,
                    GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(box);
    r->SetMaterial(std::move(m));
    return r;
  }
  // A frame of the game, then the renderer's preparation as it does it.
  std::vector<Seen> Frame() {
    // The step comes before the collecting, and the batcher and the shadows then read the same
    // collected scene. Changing that order would have them look at the state before the step.
    host.Step();
    const FrameScene frame = FrameScene::Collect(host.engine());
    batcher.Build(*frame.meshes, viewProjection, eye);
    shadows.Build(*frame.meshes);
    std::vector<Seen> seen;
    // Only the colour of slot 0 is noted, which is enough as these tests give a renderer a single
    // material.
    for (const MeshInstance& i : batcher.instances())
      seen.push_back({i.translation().x, i.translation().z, i.color(0)});
    return seen;
  }
  // Gives the first instance within 0.01 of x, or null when none stands there. The pointer leads
  // into the vector passed in, so it is good only as long as that vector is.
  static const Seen* At(const std::vector<Seen>& seen, float x) {
    for (const Seen& s : seen)
      if (std::abs(s.x - x) < 0.01f) return &s;
    return nullptr;
  }

  Host host;
  std::shared_ptr<Mesh> box = game::BoxMesh::Unit();
  MeshBatcher batcher;
  BlobShadows shadows;
  Vec3 eye{0, 5, -30};
  // Left-handed, with z growing away from the eye. Around the origin, some 30 units off, the view
  // reaches about 16 units up and down (30.4 * tan 0.5) and about 29 to either side, so the small
  // positions used below are all in view.
  Mat4 viewProjection = glm::perspectiveLH_NO(1.0f, 16 / 9.0f, 0.3f, 1000.0f) *
                        glm::lookAtLH(eye, Vec3{0, 0, 0}, Vec3{0, 1, 0});
};

// A red box under a holder and a red one beside it share one material; a blue one has its own.
struct Stage {
  GameObject* holder;
  MeshRenderer* child;
  MeshRenderer* twin;
  MeshRenderer* blue;
  std::shared_ptr<Material> red;
};

// One row of the table: make alters the stage once it has been drawn, and check looks at the
// instances that come out. The fixture is passed along so that a change can add objects or run a
// frame halfway through.
struct Change {
  const char* what;
  std::function<void(Stage&, MeshSceneTest&)> make;
  std::function<void(const std::vector<Seen>&)> check;
};

// Takes its fixture from MeshSceneTest and its row of the table from WithParamInterface.
class MeshSceneChange : public MeshSceneTest, public ::testing::WithParamInterface<Change> {};

const Change kChanges[] = {
    {"parent moved",
     [](Stage& s, MeshSceneTest&) {
       // The child was placed at x -1 while its holder had not been moved, so it now belongs at -5
       // - 1 = -6. Nothing touches the child's own transform, so the change has to come down from
       // the parent.
       s.holder->transform().SetPosition({-5, 0, 0});
     },
     [](const std::vector<Seen>& seen) {
       ASSERT_EQ(seen.size(), 3u);
       EXPECT_NE(MeshSceneTest::At(seen, -6), nullptr) << "the child went along";
       EXPECT_EQ(MeshSceneTest::At(seen, -1), nullptr);
     }},
    {"shared material recoloured", [](Stage& s, MeshSceneTest&) { s.red->SetColor(Color::green); },
     [](const std::vector<Seen>& seen) {
       ASSERT_EQ(seen.size(), 3u);
       for (const Seen& i : seen) EXPECT_NE(i.color, Color::red);
       // The child and the twin hold the same material, so a single SetColor has to show on two
       // instances.
       EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                               [](const Seen& i) { return i.color == Color::green; }),
                 2);
     }},
    {"materials swapped",
     [](Stage& s, MeshSceneTest&) { s.twin->SetMaterials({Paint(Color::yellow)}); },
     [](const std::vector<Seen>& seen) {
       ASSERT_EQ(seen.size(), 3u);
       // Only the twin gets the new material, so a count of two would mean the child had been
       // changed too.
       EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                               [](const Seen& i) { return i.color == Color::yellow; }),
                 1);
     }},
    {"own material recoloured",
     [](Stage& s, MeshSceneTest&) { s.twin->MaterialInstance()->SetColor(Color::white); },
     [](const std::vector<Seen>& seen) {
       EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                               [](const Seen& i) { return i.color == Color::red; }),
                 1)
           << "the shared one keeps its colour for the other";
     }},
    {"renderer disabled", [](Stage& s, MeshSceneTest&) { s.blue->SetEnabled(false); },
     [](const std::vector<Seen>& seen) { EXPECT_EQ(seen.size(), 2u); }},
    {"renderer disabled and enabled again",
     [](Stage& s, MeshSceneTest& t) {
       s.blue->SetEnabled(false);
       // The frame in between makes the renderer really leave the drawn set. Without it the two
       // calls would cancel out before anything looked at the scene.
       t.Frame();
       s.blue->SetEnabled(true);
     },
     [](const std::vector<Seen>& seen) { EXPECT_EQ(seen.size(), 3u); }},
    {"ancestor deactivated", [](Stage& s, MeshSceneTest&) { s.holder->SetActive(false); },
     [](const std::vector<Seen>& seen) { EXPECT_EQ(seen.size(), 2u); }},
    {"ancestor deactivated, moved and activated again",
     [](Stage& s, MeshSceneTest& t) {
       s.holder->SetActive(false);
       t.Frame();
       // The move happens while the holder is inactive, so the new place has to be picked up when
       // it comes back.
       s.holder->transform().SetPosition({-3, 0, 0});
       s.holder->SetActive(true);
     },
     [](const std::vector<Seen>& seen) {
       ASSERT_EQ(seen.size(), 3u);
       // The child should now stand at -3 - 1 = -4. With a stale place it would still be at -1 and
       // would not be counted; the twin at 1 and the blue box at 2 are never below the limit.
       EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const Seen& i) { return i.x < -2.9f; }),
                 1);
     }},
    {"object destroyed", [](Stage& s, MeshSceneTest&) { Destroy(s.twin->gameObject()); },
     [](const std::vector<Seen>& seen) { EXPECT_EQ(seen.size(), 2u); }},
    {"object appears",
     [](Stage&, MeshSceneTest& t) {
       // Stands inside the view and apart from the others, so it has to raise the count from three
       // to four.
       t.Box("New", {0, 0, 4}, Paint(Color::yellow));
     },
     [](const std::vector<Seen>& seen) { EXPECT_EQ(seen.size(), 4u); }},
    {"mesh taken away", [](Stage& s, MeshSceneTest&) { s.blue->SetMesh(nullptr); },
     [](const std::vector<Seen>& seen) { EXPECT_EQ(seen.size(), 2u); }},
    {"mesh swapped and changed",
     [](Stage& s, MeshSceneTest& t) {
       auto cone = game::ConeMesh::Build();
       s.blue->SetMesh(cone);
       // Draws the cone once with its first bounds. The renderer then keeps the same mesh pointer,
       // so the later change can be noticed only through the mesh itself.
       t.Frame();
       cone->bounds.center.x += 100;  // far off to the side now, where the view does not reach
       cone->Apply();
     },
     [](const std::vector<Seen>& seen) { EXPECT_EQ(seen.size(), 2u); }},
};

// Runs each row on a stage of its own. The stage is drawn twice before the change, so that the
// change meets kept records, and checked twice after it, so that neither the update nor the frame
// that follows loses it.
TEST_P(MeshSceneChange, ReachesTheInstances) {
  const Change& c = GetParam();
  Stage s;
  s.red = Paint(Color::red);
  s.holder = GameObject::Create("Holder");
  s.child = Box("Child", {-1, 0, 0}, s.red, s.holder);
  s.twin = Box("Twin", {1, 0, 0}, s.red);
  s.blue = Box("Blue", {2, 0, 2}, Paint(Color::blue));
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Frame().size(), 3u);  // the second keeps the first's
  c.make(s, *this);
  c.check(Frame());
  c.check(Frame());  // and it stays
}

// Test names may hold only letters, digits and underscores, so the spaces and commas are dropped:
// "parent moved" becomes "parentmoved". Two rows must not end up with the same name.
INSTANTIATE_TEST_SUITE_P(Changes, MeshSceneChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST_F(MeshSceneTest, SeeThroughObjectsReorderAsTheyMove) {
  MeshRenderer* a = Box("A", {-1, 0, 0}, Paint(Color::red, true));
  Box("B", {1, 0, 5}, Paint(Color::blue, true));
  std::vector<Seen> seen = Frame();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[0].x, 1) << "the far one first";
  a->transform().SetPosition({-1, 0, 10});
  seen = Frame();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[0].x, -1) << "now it is the far one";
}

TEST_F(MeshSceneTest, MovedCasterMovesItsShadowAndOneGoneTakesItsAlong) {
  MeshRenderer* a = Box("A", {0, 0.5f, 0}, Paint(Color::red));
  Box("B", {4, 0.5f, 0}, Paint(Color::blue));
  Frame();
  ASSERT_EQ(shadows.casters(), 2);
  // Averages the x of one caster's patch. The patches lie one after another, kPatchVertices each,
  // so caster 1 starts at vertex n.
  auto centreX = [&](int caster) {
    float sum = 0;
    constexpr int n = BlobShadows::kPatchVertices;
    for (int v = 0; v < n; ++v)
      sum += shadows.vertices()[static_cast<size_t>(caster * n + v)].position[0];
    return sum / n;
  };
  // The sum of both centres does not depend on which patch belongs to which box. Moving A by 2 in
  // x has to raise it by exactly 2.
  const float before = centreX(0) + centreX(1);
  a->transform().SetPosition({2, 0.5f, 0});
  Frame();
  EXPECT_NEAR(centreX(0) + centreX(1), before + 2, 1e-3f);
  a->transform().SetPosition({2, 20, 0});  // too high to cast
  Frame();
  EXPECT_EQ(shadows.casters(), 1);
  a->transform().SetPosition({2, 0.5f, 0});
  Frame();
  EXPECT_EQ(shadows.casters(), 2);
  Destroy(a->gameObject());
  Frame();
  EXPECT_EQ(shadows.casters(), 1);
}

// What the scene keeps against a fresh look: for a real level with its autopilot driving,
// every few frames the kept records, instances and shadows equal those worked out anew.
TEST(MeshSceneLevel, KeptResultsMatchAFreshLookWhileTheLevelPlays) {
  // Plays 420 steps of a sixtieth of a second, about seven seconds of the level. The kept batchers
  // and shadows are built on every frame, and 60 of those frames are compared with results made
  // from nothing.
  Log::SetQuiet(true);
  game::RegisterScenes();
  Host host(1.0f / 60.0f);
  game::GameData::ResetRunValues();
  game::GameData::SetMode(2);
  game::GameData::SetLevel(16);
  game::GameData::SetVehicleNo(1);
  game::LaunchOptions::autopilot = true;
  ASSERT_TRUE(host.LoadScene("InGame"));
  std::vector<MeshBatcher> kept;
  BlobShadows keptShadows;
  for (int frame = 0; frame < 420; ++frame) {
    host.Step();
    const FrameScene s = FrameScene::Collect(host.engine());
    const MeshScene& scene = *s.meshes;
    keptShadows.Build(scene);
    // A fresh batcher has no versions drawn last time to hold near a detail threshold.
    if (kept.size() < s.cameras.size()) kept.resize(s.cameras.size());
    for (MeshBatcher& b : kept) b.detailMargin = 0;
    for (size_t c = 0; c < s.cameras.size(); ++c) {
      const Camera& camera = *s.cameras[c];
      kept[c].Build(scene, camera.ProjectionMatrix() * camera.ViewMatrix(),
                    camera.transform().position());
    }
    // The skipped frames have still gone through the kept objects above, so an error that builds
    // up over several updates shows at the next comparison.
    if (frame % 7 != 0) continue;
    SCOPED_TRACE("frame " + std::to_string(frame));
    ASSERT_GT(scene.renderers(), 200) << "the level is there";

    // The records are those of the enabled renderers on active objects, as they are now.
    std::set<const MeshRenderer*> live, recorded;
    for (MeshRenderer* r : host.engine().FindObjectsOfType<MeshRenderer>())
      if (r->isActiveAndEnabled()) live.insert(r);
    std::vector<MeshDraw> fresh;
    for (uint32_t slot = 0; slot < scene.slots(); ++slot) {
      const MeshScene::Record& r = scene.record(slot);
      // A slot without a renderer is empty and has nothing to compare.
      if (!r.renderer) continue;
      recorded.insert(r.renderer);
      const Mat4& model = r.renderer->transform().localToWorldMatrix();
      ASSERT_EQ(r.mesh, r.renderer->mesh().get()) << r.renderer->name();
      // A record that is not drawn still counts as recorded, but there are no draws of it to
      // check.
      if (!r.drawn) continue;
      MeshBatcher::DrawsOf(*r.renderer, model, r.mirrored, fresh);
      ASSERT_EQ(fresh.size(), r.draws.size()) << r.renderer->name();
      ASSERT_EQ(r.places, fresh.size()) << r.renderer->name();
      ASSERT_EQ(r.firstPlace, r.placedAt[0]) << r.renderer->name();
      for (size_t d = 0; d < fresh.size(); ++d) {
        EXPECT_EQ(fresh[d].high, r.draws[d].high) << r.renderer->name();
        EXPECT_EQ(fresh[d].low, r.draws[d].low) << r.renderer->name();
        // placedAt leads from a draw of the record to its instance in the scene's common order, so
        // this checks the index as well as the contents.
        const MeshInstance& placed = scene.orderInstances()[r.placedAt[d]];
        // Compared byte by byte, which is stricter than comparing floats: 0 and -0 would differ.
        EXPECT_EQ(std::memcmp(&fresh[d].instance, &placed, sizeof(MeshInstance)), 0)
            << r.renderer->name();
      }
    }
    EXPECT_EQ(live, recorded);

    // Batches and instances as a batcher that never saw the scene makes them.
    for (size_t c = 0; c < s.cameras.size(); ++c) {
      const Camera& camera = *s.cameras[c];
      // Starts without any history, so its result depends only on the scene and the camera as they
      // are in this frame.
      MeshBatcher anew;
      anew.Build(scene, camera.ProjectionMatrix() * camera.ViewMatrix(),
                 camera.transform().position());
      // The sizes have to agree first, as the comparison below reads that many instances from both
      // arrays. It also demands the same order, not just the same set.
      ASSERT_EQ(anew.instances().size(), kept[c].instances().size());
      EXPECT_EQ(std::memcmp(anew.instances().data(), kept[c].instances().data(),
                            anew.instances().size() * sizeof(MeshInstance)),
                0);
      ASSERT_EQ(anew.opaque().size(), kept[c].opaque().size());
      for (size_t b = 0; b < anew.opaque().size(); ++b) {
        EXPECT_EQ(anew.opaque()[b].mesh, kept[c].opaque()[b].mesh);
        EXPECT_EQ(anew.opaque()[b].first, kept[c].opaque()[b].first);
        EXPECT_EQ(anew.opaque()[b].count, kept[c].opaque()[b].count);
      }
      EXPECT_EQ(anew.transparent().size(), kept[c].transparent().size());
      EXPECT_EQ(anew.culled(), kept[c].culled());
    }
    BlobShadows anewShadows;
    anewShadows.Build(scene);
    ASSERT_EQ(anewShadows.vertices().size(), keptShadows.vertices().size());
    EXPECT_EQ(std::memcmp(anewShadows.vertices().data(), keptShadows.vertices().data(),
                          keptShadows.vertices().size() * sizeof(BlobVertex)),
              0);
  }
  // The option is static and would otherwise stay on for later tests in the same program.
  game::LaunchOptions::autopilot = false;
}

}  // namespace
