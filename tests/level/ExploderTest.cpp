// The breakable box: set-up of its pieces, the burst, the cleanup and the taps of a lucky box.
#include <btBulletDynamicsCommon.h>

#include "LevelRig.h"
#include "content/ingame/WorldKit.h"
#include "content/ingame/WorldPhysics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "props/exploder.h"

namespace leveltest {
namespace {

struct ExploderTest : ::testing::Test {
  Host host{1.0f / 50.0f};
  game::exploder* box = nullptr;
  // Raw pointers that own nothing: once the cleanup has removed a piece its entry must not be
  // read, so the tests then count with Alive().
  std::vector<GameObject*> pieces;

  ExploderTest() {
    Log::SetQuiet(true);
    Spawned().clear();
    RegisterRecordingTemplates();
  }

  // A camera looking at a floor with a box of four pieces on it.
  void Build() {
    host.Build([this] {
      GameObject* eye = GameObject::Create("Eye");
      eye->SetTag("MainCamera");
      eye->AddComponent<Camera>();
      eye->transform().SetPosition({0, 2, -8});
      GameObject* floor =
          game::world::Block(nullptr, "Floor", {0, -0.5f, 0}, {40, 0.5f, 40}, Color::gray);
      game::world::Solid(floor, {1, 1, 1});
      GameObject* o = GameObject::Create("Box");
      o->transform().SetPosition({0, 0.6f, 0});
      // The index runs over a two by two grid: i % 2 picks x and i / 2 picks z, so piece 1 sits at
      // x 0.3, z -0.3 and piece 2 at x -0.3, z 0.3.
      for (int i = 0; i < 4; ++i)
        pieces.push_back(game::world::Block(o, "Piece" + std::to_string(i),
                                            {-0.3f + 0.6f * (i % 2), -0.3f, -0.3f + 0.6f * (i / 2)},
                                            Vec3(0.5f), Color::yellow));
      // The component goes on after the pieces, so they are already children of the box when it is
      // set up.
      box = o->AddComponent<game::exploder>();
      box->waitBeforeCleanup = 1;
    });
  }
  // Walks the engine's own list instead of the saved pointers, so pieces already removed are not
  // met. A search with rfind at position 0 can match only the start of the name.
  int Alive() {
    int n = 0;
    for (const auto& o : host.engine().objects())
      n += !o->destroyed() && o->name().rfind("Piece", 0) == 0;
    return n;
  }
};

TEST_F(ExploderTest, SetUpMakesItsColliderATriggerAndItsChildrenKinematicPieces) {
  Build();
  EXPECT_TRUE(box->GetComponent<Collider>()->isTrigger());
  ASSERT_EQ(box->debrisList.size(), 4u);
  for (GameObject* p : pieces) {
    const auto* body = p->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->mass(), 0.00001f);
    EXPECT_FALSE(p->GetComponent<MeshCollider>()->enabled());
  }
}

TEST_F(ExploderTest, ABurstThrowsThePiecesOffOnceAndThoseOutOfViewAreRemoved) {
  Build();
  host.Step();
  // The burst point lies at y 0.1, under the middle of the box at 0.6, and the pieces' centres are
  // at 0.3, so each piece is up and outward from it.
  box->explode(box->transform().position() + Vec3{0, -0.5f, 0});
  box->explode({5, 0, 0});  // only the first burst counts
  // Checked before the next step: detaching, leaving the kinematic state and switching the
  // collider on all have to happen inside the call to explode.
  for (GameObject* p : pieces) {
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_FALSE(p->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(p->GetComponent<MeshCollider>()->enabled());
  }
  host.Step();
  for (GameObject* p : pieces) EXPECT_GT(glm::length(p->GetComponent<Rigidbody>()->velocity()), 5);
  // Block pieces meet the world as boxes, Bullet's cheapest solid.
  btDiscreteDynamicsWorld& bullet = host.engine().Get<engine::PhysicsWorld>().bullet();
  int boxes = 0;
  for (int i = 0; i < bullet.getNumCollisionObjects(); ++i)
    if (const btRigidBody* body = btRigidBody::upcast(bullet.getCollisionObjectArray()[i]))
      if (body->getCollisionShape()->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(body->getCollisionShape());
        // A true comparison adds one. Any other compound in the world that holds a single box
        // would push the total past four.
        boxes += compound->getNumChildShapes() == 1 &&
                 compound->getChildShape(0)->getShapeType() == BOX_SHAPE_PROXYTYPE;
      }
  EXPECT_EQ(boxes, 4);
  host.StepSeconds(1.0f);
  // The box may already have removed itself: look it up instead of keeping a pointer.
  if (GameObject* left = host.engine().Find("Box")) {
    if (auto* e = left->GetComponent<game::exploder>()) {
      EXPECT_TRUE(e->cleanup);
    }
  }
  EXPECT_EQ(Alive(), 0);  // flown out of view, removed at the first cleanup step
  host.Step();
  EXPECT_EQ(host.engine().Find("Box"), nullptr);
}

TEST_F(ExploderTest, PiecesAtRestShrinkAwayAfterTheWait) {
  Build();
  box->debrisForce = 0.01f;  // a gentle burst: the pieces stay in view
  box->deleteOutOfViewDebris = false;
  host.Step();
  box->explode(box->transform().position());
  // 0.9 s ends just short of the one-second wait set in Build, so all four pieces must still be
  // there at full size.
  host.StepSeconds(0.9f);
  EXPECT_EQ(Alive(), 4);
  EXPECT_NEAR(pieces[0]->transform().localScale().x, 0.5f, 1e-4);  // not before the cleanup
  // This brings the time since the burst to 2.9 s: shrinking has begun, but the piece must still
  // exist because its scale is read next.
  host.StepSeconds(2);
  EXPECT_LT(pieces[0]->transform().localScale().x, 0.5f);
  host.StepSeconds(10);
  EXPECT_EQ(Alive(), 0);
  EXPECT_EQ(host.engine().Find("Box"), nullptr);
}

TEST_F(ExploderTest, ACarDrivingIntoItBurstsIt) {
  Build();
  GameObject* bumper = nullptr;
  host.Build([&] {
    bumper = GameObject::Create("colBody");
    bumper->AddComponent<BoxCollider>();
    bumper->AddComponent<Rigidbody>()->SetIsKinematic(true);
    bumper->transform().SetPosition({3, 0.6f, 0});
  });
  // The step with the bumper at x 3 shows that its mere presence does not count as a hit.
  host.Step();
  EXPECT_FALSE(box->hit);
  bumper->transform().SetPosition({0.5f, 0.6f, 0});
  host.StepSeconds(0.1f);
  EXPECT_TRUE(box->hit);
}

TEST_F(ExploderTest, ALuckyBoxTappedTwiceRewardsOnceAndExplodeNowLeavesABrokenBoxAlone) {
  Prefs::SetString("Sound", "On");
  Build();
  host.Step();
  // No step runs between the three calls, so the first tap has to block the others at once; the
  // single sound object shows that it did.
  box->OnMouseDown();
  box->OnMouseDown();
  box->ExplodeNow();
  EXPECT_TRUE(box->isExplode);
  EXPECT_EQ(SpawnCount("ExplodeSound"), 1);
}

TEST_F(ExploderTest, AnEffectGoneBeforeTheCleanupIsNotMistakenForWhatTookItsPlace) {
  Build();
  box->debrisForce = 0.01f;
  box->deleteOutOfViewDebris = false;
  box->shrinkWhileMoving = true;
  Resources::Register("ShortEffect", [](GameObject* parent) {
    GameObject* o = GameObject::Create("ShortEffect", parent);
    o->AddComponent<ParticleSystem>()->loop = false;
    // The effect ends itself after 2 s, so it is gone when the test looks at 2.2 s.
    Destroy(o, 2);
    return o;
  });
  box->particlesEmitter = "ShortEffect";
  host.Step();
  box->explode(box->transform().position());
  host.StepSeconds(2.2f);
  ASSERT_EQ(host.engine().Find("ShortEffect"), nullptr);
  // New objects, with finished effects of their own, now stand where the effect was in memory.
  std::vector<GameObject*> bystanders;
  host.Build([&] {
    for (int i = 0; i < 8; ++i) {
      bystanders.push_back(GameObject::Create("Bystander"));
      bystanders.back()->AddComponent<ParticleSystem>()->playOnAwake = false;
    }
  });
  host.StepSeconds(12);
  // The box being gone shows that the cleanup ran to its end, without which the check on the
  // bystanders would prove little.
  EXPECT_EQ(host.engine().Find("Box"), nullptr);
  for (GameObject* b : bystanders) EXPECT_FALSE(b->destroyed());
}

}  // namespace
}  // namespace leveltest
