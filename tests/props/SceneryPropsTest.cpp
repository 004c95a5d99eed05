// The other scenery props: the puddle and the wheels' trails, house lights by distance, the
// sprite-sheet animator, the particle props, swappable props and the demonstration buttons.
#include "PropsRig.h"
#include "driving/wheel.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "props/SpriteSheetNG.h"
#include "props/buttons.h"
#include "props/exploder.h"
#include "props/houseLights.h"
#include "props/puddle.h"

namespace propstest {
namespace {

// ---- Puddle --------------------------------------------------------------------------------

TEST_F(PropsTest, APuddleGrowsGivesTrailsOnlyAtFirstAndIsGoneSevenSecondsLater) {
  Floor();
  GameObject* wheelObj = nullptr;
  game::wheel* lf = nullptr;
  game::wheel* rb = nullptr;
  host.Build([&] {
    // Both wheels are kinematic and wait 30 units to the side, so each one touches the puddle only
    // when the test puts it there. The names tell them apart afterwards: colLF goes in early,
    // colRB late.
    for (const char* name : {"colLF", "colRB"}) {
      GameObject* w = GameObject::Create(name);
      w->AddComponent<SphereCollider>()->SetRadius(0.3f);
      w->AddComponent<Rigidbody>()->SetIsKinematic(true);
      w->transform().SetPosition({30, 0.3f, 0});
      wheelObj = GameObject::Create(std::string(name) + " visible");
      auto* wh = w->AddComponent<game::wheel>();
      wh->wheelObj = wheelObj;
      (std::string(name) == "colLF" ? lf : rb) = wh;
    }
  });
  GameObject* p = nullptr;
  host.Build([&] { p = Resources::Instantiate("ZombiePuddle", {0, 0.1f, 0}, Quat{1, 0, 0, 0}); });
  // The starting size, read before any step has run; the later checks measure growth from 0.2 to
  // 1.
  EXPECT_FLOAT_EQ(p->transform().localScale().x, 0.2f);
  host.Step();
  lf->transform().SetPosition({0.3f, 0.3f, 0});  // rolls in at once
  host.Step(2);
  EXPECT_TRUE(lf->hasTrail);
  EXPECT_GT(p->transform().localScale().x, 0.2f);
  // Three steps of 0.02 s have passed, so this ends at 0.36 s of the puddle's life. By then its
  // collider must be off, which is why the second wheel gets no trail although it stands just as
  // near the centre as the first did.
  host.StepSeconds(0.3f);
  EXPECT_FALSE(p->GetComponent<Collider>()->enabled());
  rb->transform().SetPosition({-0.3f, 0.3f, 0});  // too late: the puddle is only a stain now
  host.Step(2);
  EXPECT_FALSE(rb->hasTrail);
  // Brings the puddle's age to 2.4 s: full size, and not yet cleaning up.
  host.StepSeconds(2);
  EXPECT_NEAR(p->transform().localScale().x, 1, 0.01f);
  EXPECT_FALSE(p->GetComponent<game::puddle>()->cleanup);
  // 130 more steps bring the age to 250 steps, or 5 s, when cleanup has to be set while the puddle
  // still exists. The 2.1 s after that pass the seven-second mark, and it must be gone.
  host.StepSeconds(2.6f);
  ASSERT_EQ(Named("ZombiePuddle").size(), 1u);
  EXPECT_TRUE(p->GetComponent<game::puddle>()->cleanup);
  host.StepSeconds(2.1f);
  EXPECT_TRUE(Named("ZombiePuddle").empty());
}

// The camera sits at (0, 60, -40) and looks at the origin, so a puddle at z = -200 lies behind it.
// It has to vanish as soon as cleaning starts at about five seconds, while the puddle in view of
// the test above is still there at that age.
TEST_F(PropsTest, ACleaningPuddleOutOfViewGoesAtOnce) {
  Floor();
  host.Build([&] { Resources::Instantiate("ZombiePuddle", {0, 0.1f, -200}, Quat{1, 0, 0, 0}); });
  host.StepSeconds(5.1f);
  EXPECT_TRUE(Named("ZombiePuddle").empty());
}

// ---- House lights --------------------------------------------------------------------------

struct HouseLightsTest : PropsTest {
  game::houseLights* house = nullptr;
  GameObject* target = nullptr;
  std::shared_ptr<Material> on = std::make_shared<Material>(), off = std::make_shared<Material>();

  // House and car both stay at the origin until moved, so the first step sees a distance of 0 and
  // the lights start out near. The fields are filled inside the same Build call that adds the
  // component, before that step runs.
  void Build() {
    host.Build([&] {
      target = GameObject::Create("Car");
      GameObject* o = GameObject::Create("House");
      house = o->AddComponent<game::houseLights>();
      for (int i = 0; i < 4; ++i)
        house->lights.push_back(GameObject::Create("Window", o)->AddComponent<MeshRenderer>());
      house->houseLightON = on;
      house->houseLightOFF = off;
      house->targetObj = target;
    });
    host.Step();
  }
  // Compares pointers, not looks: on and off are both default materials, and only their identity
  // tells a lit window from a dark one.
  int Lit() const {
    int n = 0;
    for (const MeshRenderer* r : house->lights) n += r->material() == on;
    return n;
  }
  // The house stands at the origin, so z alone is the distance. The step lets the house react
  // before anything is counted.
  void At(float distance) {
    target->transform().SetPosition({0, 0, distance});
    host.Step();
  }
};

TEST_F(HouseLightsTest, AllLightsAtFirstThenOneLeftFarAwayAndAllAgainWhenNear) {
  Build();
  EXPECT_EQ(Lit(), 4);
  At(170);
  EXPECT_EQ(Lit(), 4);  // between the distances nothing changes
  At(210);
  EXPECT_EQ(Lit(), 1);
  EXPECT_FALSE(house->lightsON);
  // The same 170 as before, now reached from far away: one light instead of four. The result
  // depends on the side the car comes from, so the lights do not flicker when it hovers around a
  // single distance.
  At(170);
  EXPECT_EQ(Lit(), 1);
  At(140);
  EXPECT_EQ(Lit(), 4);
  EXPECT_TRUE(house->lightsON);
}

// Build has already run one step with the default setting; the switch is changed before the car
// moves away, which is when it matters.
TEST_F(HouseLightsTest, WithoutRandomLeftOnEveryLightGoesOff) {
  Build();
  house->randomLeftOn = false;
  At(250);
  EXPECT_EQ(Lit(), 0);
}

// ---- Sprite sheet --------------------------------------------------------------------------

TEST_F(PropsTest, AFourByTwoSheetAtTenFramesASecondShowsEightCellsPerCycle) {
  game::SpriteSheetNG* sheet = nullptr;
  MeshRenderer* r = nullptr;
  host.Build([&] {
    GameObject* o = GameObject::Create("Sign");
    r = o->AddComponent<MeshRenderer>();
    r->SetMaterial(std::make_shared<Material>());
    sheet = o->AddComponent<game::SpriteSheetNG>();
    sheet->_uvTieX = 4;
    sheet->_uvTieY = 2;
    sheet->_fps = 10;
  });
  std::vector<Vec2> shown;
  // Ten cells a second at 50 frames a second is five frames a cell, so 90 frames show about 18
  // cells: two full cycles of eight with a little to spare.
  for (int frame = 0; frame < 90; ++frame) {  // 1.8 s at 50 frames a second
    host.Step();
    const Vec2 offset = r->material()->mainTextureOffset();
    // Only a change from the last offset is recorded, so the five frames of one cell give one
    // entry, while the second cycle is still recorded in full.
    if (shown.empty() || shown.back() != offset) shown.push_back(offset);
  }
  // One cell is a quarter of the texture wide and half of it high. These fractions are exact in
  // binary, so the comparisons need no tolerance.
  EXPECT_EQ(r->material()->mainTextureScale(), Vec2(0.25f, 0.5f));
  // The first row has the higher v, 1 - 0.5 = 0.5, and the second row has 0. Cell 5, for example,
  // is column 1 of the second row: (0.25, 0).
  const std::vector<Vec2> cycle = {{0, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f},
                                   {0, 0},    {0.25f, 0},    {0.5f, 0},    {0.75f, 0}};
  ASSERT_GE(shown.size(), 16u);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(shown[i], cycle[i % 8]) << "cell " << i;
}

// With nothing to draw on, one step has to be enough for the component to disable itself.
TEST_F(PropsTest, ASpriteSheetWithoutARendererSwitchesItselfOff) {
  game::SpriteSheetNG* sheet = nullptr;
  host.Build([&] { sheet = GameObject::Create("Bare")->AddComponent<game::SpriteSheetNG>(); });
  host.Step();
  EXPECT_FALSE(sheet->enabled());
}

// ---- Particle props and swappable props ----------------------------------------------------

TEST_F(PropsTest, AFireBurnsWithThePhysicsStepsAndSnowFalls) {
  Floor();
  GameObject* fire = nullptr;
  GameObject* snow = nullptr;
  host.Build([&] {
    fire = Resources::Instantiate("FireProp", {0, 0, 0}, Quat{1, 0, 0, 0});
    snow = Resources::Instantiate("SnowProp", {10, 0, 0}, Quat{1, 0, 0, 0});
  });
  host.StepSeconds(1);
  auto* flames = fire->transform().Find("Flames")->gameObject()->GetComponent<ParticleSystem>();
  EXPECT_GT(flames->particleCount(), 20);
  // The upper bound is what catches double stepping: flames advanced by both the frame and the
  // physics step would come out too many.
  EXPECT_LT(flames->particleCount(), 60);  // stepped once per physics step, not twice
  for (const Particle& p : flames->particles()) EXPECT_GT(p.position.y, 0.85f);  // rising
  int flakes = 0;
  for (auto* cloud : snow->GetComponentsInChildren<ParticleSystem>())
    flakes += cloud->particleCount();
  EXPECT_GT(flakes, 10);
  // Paused, nothing moves: the physics steps stand still.
  Time::timeScale = 0;
  // Taken as a copy, since the particle itself would change along with whatever moves it. The ten
  // frames that follow must leave it exactly equal.
  const Vec3 before = flames->particles().front().position;
  host.Step(10);
  // The time scale is shared by the whole program, so it goes back to 1 for the tests that follow.
  Time::timeScale = 1;
  EXPECT_EQ(flames->particles().front().position, before);
}

TEST_F(PropsTest, ASwappableCrateTouchedIsReplacedByItsBreakableCopyBurstingAtOnce) {
  Floor();
  host.Build([&] { Resources::Instantiate("Crate", {0, 0, 0}, Quat{1, 0, 0, 0}); });
  // The mover bears the name of the car's body and waits ten units off for one step, so that the
  // crate is standing before it is touched.
  GameObject* car = Mover("colBody", {10, 0.5f, 0});
  host.Step();
  car->transform().SetPosition({0.9f, 0.5f, 0});
  host.Step(2);
  // Named compares whole names, so CrateBreakable does not count as a Crate here.
  EXPECT_TRUE(Named("Crate").empty());
  ASSERT_EQ(Named("CrateBreakable").size(), 1u);
  EXPECT_TRUE(Named("CrateBreakable")[0]->GetComponent<game::exploder>()->hit);
}

// ---- Demonstration buttons -----------------------------------------------------------------

TEST_F(PropsTest, NextLevelRunsThroughTheFirstThreeScenesAndExitQuits) {
  std::vector<std::string> loaded;
  for (const char* name : {"DemoA", "DemoB", "DemoC", "DemoD"})
    SceneManager::Register(name, [name, &loaded] { loaded.push_back(name); });
  SceneManager::SetBuildOrder({"DemoA", "DemoB", "DemoC", "DemoD"});
  // The level number is static and outlives each set of buttons; that is how the count goes on
  // from scene to scene, and why it must start at 0 here and be put back at the end.
  game::buttons::levelN = 0;
  game::buttons* b = nullptr;
  host.Build([&] { b = GameObject::Create("Buttons")->AddComponent<game::buttons>(); });
  for (int i = 0; i < 3; ++i) {
    b->pressNextLevel();
    host.Step();
    // The load took the buttons with their scene: the next scene has its own.
    host.Build([&] { b = GameObject::Create("Buttons")->AddComponent<game::buttons>(); });
  }
  // The number runs 0, 1, 2 and back to 0, so three presses load B, C and A. DemoD is in the build
  // order to show that the round ends after three scenes, not at the end of the list.
  EXPECT_EQ(loaded, (std::vector<std::string>{"DemoB", "DemoC", "DemoA"}));
  bool quit = false;
  game::buttons::quitApp = [&] { quit = true; };
  b->pressExit();
  EXPECT_TRUE(quit);
  // The handler refers to a local variable of this test, so it must be cleared before the test
  // returns.
  game::buttons::quitApp = nullptr;
  game::buttons::levelN = 0;
  SceneManager::SetBuildOrder({});
}

}  // namespace
}  // namespace propstest
