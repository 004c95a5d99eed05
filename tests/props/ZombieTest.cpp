// Zombies: the spawner's placements, every state of a zombie and its transitions, the burst
// by the car or a tap with its puddle and pieces, and the return five seconds later.
#include "PropsRig.h"
#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "props/baddieSpawner.h"
#include "props/exploder.h"
#include "props/zombie.h"

namespace propstest {
namespace {

using game::baddieSpawner;
using game::zombie;

// Drives zombies through their states by moving one target nearer or farther and stepping the host
// at 50 frames a second. A zombie goes from hidden through climbOut and a frame of idle to
// stalking, and charges when the target is close; a car or a tap bursts it, and it returns hidden.
// Target has to be called before Spawner or Zombie, because both hand over the pointer as it is at
// that moment. Distances in the tests are picked to fall clearly inside or outside the zombie's
// smell.
struct ZombieTest : PropsTest {
  GameObject* target = nullptr;

  // The three lists run in parallel: the entry chosen for the body also selects the burst effect
  // and the puddle, so their order must match.
  baddieSpawner* Spawner(Vec3 at) {
    baddieSpawner* s = nullptr;
    host.Build([&] {
      s = GameObject::Create("Spawner")->AddComponent<baddieSpawner>();
      s->transform().SetPosition(at);
      s->baddieTarget = target;
      s->baddieList = {"char_zombie", "char_skeleton"};
      s->baddieParticleList = {"ZombieBurst", "BoneDust"};
      s->baddiePuddleList = {"ZombiePuddle", "SkeletonPuddle"};
    });
    return s;
  }

  // One zombie standing at `at`, risen from the spawn area round the origin.
  zombie* Zombie(Vec3 at) {
    zombie* z = nullptr;
    host.Build([&] {
      GameObject* o = Resources::Instantiate("char_zombie", at, Quat{1, 0, 0, 0});
      z = o->GetComponent<zombie>();
      // These fields are what a spawner would fill in. They are set inside the Build call, before
      // the first step, so the zombie never runs without them.
      z->targetBrains = target;
      z->puddleObj = "ZombiePuddle";
      z->particlesEmitter = "ZombieBurst";
      z->spawnerPos = {0, 0, 0};
      z->spawnAreaSize = 20;
    });
    host.Step();
    return z;
  }

  // Creates the target once and afterwards only moves it, so the pointer already held by zombies
  // and spawners stays the right one.
  void Target(Vec3 at) {
    if (!target) target = Mover("Target", at);
    target->transform().SetPosition(at);
  }
  // Distance on the ground only, so a change of height does not count as walking.
  static float Flat(Vec3 a, Vec3 b) { return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); }
};

TEST_F(ZombieTest, ASpawnerPlacesFiveZombiesInItsSquareOnePerFrame) {
  Floor();
  Target({0, 0.5f, 40});
  const Vec3 centre{4, 0, -3};
  baddieSpawner* s = Spawner(centre);
  host.Step();
  // One step places one zombie and four more fill the group; the next 20 steps show that it stops
  // at five.
  EXPECT_EQ(s->currentPopulation, 1);
  host.Step(4);
  EXPECT_EQ(s->currentPopulation, 5);
  host.Step(20);
  EXPECT_EQ(s->currentPopulation, 5);
  std::vector<zombie*> all = host.engine().FindObjectsOfType<zombie>();
  ASSERT_EQ(all.size(), 5u);
  for (zombie* z : all) {
    const Vec3 p = z->transform().position();
    // The area size of 20 is the full edge of the square, so a zombie lies at most 10 from the
    // centre each way: x from -6 to 14 and z from -13 to 7.
    EXPECT_LE(std::abs(p.x - centre.x), 10);
    EXPECT_LE(std::abs(p.z - centre.z), 10);
    EXPECT_NEAR(p.y, 0, 1e-3);  // on the ground the ray found
    EXPECT_EQ(z->targetBrains, target);
    EXPECT_EQ(z->spawnerPos, centre);
    EXPECT_EQ(z->spawnAreaSize, 20);
    // Each kind keeps its own burst effect and puddle.
    const bool bones = z->gameObject()->name() == "char_skeleton";
    EXPECT_EQ(z->particlesEmitter, bones ? "BoneDust" : "ZombieBurst");
    EXPECT_EQ(z->puddleObj, bones ? "SkeletonPuddle" : "ZombiePuddle");
  }
}

TEST_F(ZombieTest, ASpawnerWithoutGroundBelowPlacesNothingAndKeepsTrying) {
  Floor({0, 0, 0}, 10);
  Target({0, 0.5f, 0});
  baddieSpawner* s = Spawner({100, 0, 100});  // far off the floor
  host.Step(30);
  // Thirty steps without ground must not count as placements. Once there is ground, five steps
  // still bring five zombies.
  EXPECT_EQ(s->currentPopulation, 0);
  s->transform().SetPosition({0, 0, 0});
  // The floor reaches 5 units from the origin and the square now 4, so every spot drawn has ground
  // under it.
  s->spawnAreaSize = 8;  // inside the floor now
  host.Step(5);
  EXPECT_EQ(s->currentPopulation, 5);
}

TEST_F(ZombieTest, ItStaysHiddenUntilItSmellsTheTargetThenClimbsOutAndStalks) {
  Floor();
  Target({0, 0.5f, 55});
  zombie* z = Zombie({0, 0, 0});
  host.StepSeconds(1);
  EXPECT_EQ(z->behaviour, "hidden");
  EXPECT_FALSE(z->animObj->activeSelf());
  EXPECT_TRUE(z->rbody->isKinematic());
  EXPECT_FALSE(z->GetComponent<SphereCollider>()->enabled());

  // 55 units was too far to smell and 40 is near enough; a single step has to bring the zombie
  // out.
  Target({0, 0.5f, 40});
  host.Step();
  EXPECT_EQ(z->behaviour, "climbOut");
  EXPECT_TRUE(z->animObj->activeSelf());
  EXPECT_TRUE(z->anim->GetBool("alive"));
  EXPECT_FALSE(z->rbody->isKinematic());
  EXPECT_TRUE(z->GetComponent<SphereCollider>()->enabled());
  const Vec3 start = z->transform().position();
  // The climb takes about 1.5 s: still climbing after 1.4 s, and stalking 0.2 s later.
  host.StepSeconds(1.4f);
  EXPECT_EQ(z->behaviour, "climbOut");
  EXPECT_NEAR(Flat(z->transform().position(), start), 0, 1e-3);  // it does not walk yet
  host.StepSeconds(0.2f);
  EXPECT_EQ(z->behaviour, "stalking");  // idle for one frame, then it stalks
  EXPECT_TRUE(z->anim->GetBool("walk"));
  EXPECT_GE(z->animSpeedGoal, 1);
  EXPECT_LE(z->animSpeedGoal, 1.5f);
  const float before = z->n;
  host.StepSeconds(3);
  EXPECT_LT(z->n, before - 1);   // walking towards the target
  EXPECT_GT(z->anim->speed, 1);  // the animation speeds up towards its goal

  Target({0, 0.5f, 120});  // out of smell: it stops and stands idle
  host.Step(2);
  EXPECT_EQ(z->behaviour, "idle");
  EXPECT_FALSE(z->anim->GetBool("walk"));
  EXPECT_GE(z->animSpeedGoal, 0.1f);
  EXPECT_LE(z->animSpeedGoal, 1);
}

TEST_F(ZombieTest, CloseByItChargesForOneToFiveSecondsThenRestsBeforeChargingAgain) {
  Floor();
  Target({0, 0.5f, 40});
  zombie* z = Zombie({0, 0, 0});
  // Long enough for the climb and the idle frame, with the target still too far away for a charge.
  host.StepSeconds(1.7f);
  ASSERT_EQ(z->behaviour, "stalking");
  // Keep the target 9 units ahead of the zombie, wherever it goes.
  auto keepAhead = [&] {
    const Vec3 p = z->transform().position();
    Target({p.x, 0.5f, p.z + 9});
  };
  keepAhead();
  host.Step();
  ASSERT_EQ(z->behaviour, "charge");
  // Energy is drawn from 1 to 5 seconds; the 0.05 allows for the step or two that may already have
  // been spent.
  EXPECT_GE(z->energy, 1 - 0.05f);
  EXPECT_LE(z->energy, 5);
  EXPECT_GE(z->animSpeedGoal, 2);
  EXPECT_LE(z->animSpeedGoal, 5);
  float charged = 0;
  // The limit of 6 s lies above the longest charge, so a zombie that never tires fails the checks
  // below instead of looping forever.
  while (z->behaviour == "charge" && charged < 6) {
    keepAhead();
    host.Step();
    charged += 1.0f / 50;
  }
  EXPECT_GE(charged, 0.9f);
  EXPECT_LE(charged, 5.05f);
  ASSERT_EQ(z->behaviour, "stalking");
  EXPECT_EQ(z->animSpeedGoal, 1);
  // At the end of a charge the energy drops to zero or below, down to -5, and the amount below
  // zero is the rest it owes.
  EXPECT_LE(z->energy, 0);
  EXPECT_GE(z->energy, -5);
  // Resting: it stands until the owed rest is paid, then charges again.
  const float owed = -z->energy;
  const Vec3 resting = z->transform().position();
  float rested = 0;
  while (z->behaviour == "stalking" && rested < 6) {
    keepAhead();
    EXPECT_NEAR(Flat(z->transform().position(), resting), 0, 0.05f);
    host.Step();
    rested += 1.0f / 50;
  }
  EXPECT_EQ(z->behaviour, "charge");
  EXPECT_NEAR(rested, owed, 0.05f);
}

TEST_F(ZombieTest, TheCarBurstsItIntoPiecesAndAPuddleAndItComesBackHiddenFiveSecondsLater) {
  Floor();
  Target({0, 0.5f, 30});
  zombie* z = Zombie({0, 0, 0});
  host.StepSeconds(2);
  ASSERT_EQ(z->behaviour, "stalking");
  GameObject* rock = Mover("Rock", {20, 0.8f, 0});
  // The rock is a kinematic box like the car below and is put right onto the zombie; only its name
  // differs, so the name must be what decides.
  rock->transform().SetPosition(z->transform().position() + Vec3{0, 0.8f, 0});
  host.Step(2);
  EXPECT_TRUE(z->gameObject()->activeSelf()) << "only the car's colliders burst it";

  GameObject* car = Mover("colBody", {20, 0.8f, 0});
  car->transform().SetPosition(z->transform().position() + Vec3{0, 0.8f, 0.5f});
  host.Step(2);
  // Taken after both steps, so the burst itself may lie a frame earlier; the tolerance of the
  // later time check covers that.
  const double burstAt = Time::time;
  EXPECT_FALSE(z->gameObject()->activeSelf());
  ASSERT_EQ(Named("ZombiePuddle").size(), 1u);
  ASSERT_EQ(Named("ZombiePieces").size(), 1u);
  EXPECT_TRUE(Named("ZombiePieces")[0]->GetComponent<game::exploder>()->hit);
  EXPECT_EQ(Named("ZombieBurst").size(), 1u);
  // Moved away so that it cannot burst the zombie again on its return.
  car->transform().SetPosition({20, 0.8f, 0});
  Target({0, 0.5f, 80});  // far away, so that it stays hidden once back

  // The two waits put the return between 4.8 s and 5.2 s after the burst.
  host.StepSeconds(4.8f);
  EXPECT_FALSE(z->gameObject()->activeSelf());
  host.StepSeconds(0.4f);
  EXPECT_NEAR(Time::time - burstAt, 5.2, 0.05);
  EXPECT_TRUE(z->gameObject()->activeSelf());
  EXPECT_EQ(z->behaviour, "hidden");
  // The animator must start over as well as the behaviour: flags left from stalking would make the
  // zombie walk while it is hidden.
  EXPECT_EQ(z->anim->currentState(), "hidden");
  EXPECT_FALSE(z->anim->GetBool("alive"));
  EXPECT_FALSE(z->anim->GetBool("walk"));
  EXPECT_FALSE(z->animObj->activeSelf());
  EXPECT_TRUE(z->rbody->isKinematic());
  const Vec3 p = z->transform().position();
  EXPECT_LE(std::abs(p.x), 10);
  EXPECT_LE(std::abs(p.z), 10);
  EXPECT_NEAR(p.y, 0, 1e-3);
}

TEST_F(ZombieTest, ATapBurstsAVisibleZombieButNotAHiddenOne) {
  Floor();
  Target({0, 0.5f, 60});
  zombie* z = Zombie({0, 0, 0});
  // The target is 60 away, so the zombie is still hidden and the tap must do nothing.
  z->OnMouseDown();
  host.Step();
  EXPECT_TRUE(z->gameObject()->activeSelf());
  Target({0, 0.5f, 20});
  // Half a second is less than the climb, so the tap lands before the zombie stalks: being visible
  // is enough.
  host.StepSeconds(0.5f);
  z->OnMouseDown();
  z->OnMouseDown();  // a second tap finds it gone
  host.Step();
  EXPECT_FALSE(z->gameObject()->activeSelf());
  // Two taps came before any step, yet there is one set of pieces: the second must not burst it
  // again.
  EXPECT_EQ(Named("ZombiePieces").size(), 1u);
}

TEST_F(ZombieTest, WithoutGroundInItsAreaItTriesAgainFiveSecondsLater) {
  Floor({0, 0, 0}, 20);
  Target({0, 0.5f, 20});
  zombie* z = Zombie({0, 0, 0});
  host.StepSeconds(0.5f);
  // The floor reaches only 10 units from the origin, so no spot around (200, 200) has ground.
  z->spawnerPos = {200, 0, 200};  // its area has no ground
  z->OnMouseDown();
  Target({0, 0.5f, 80});
  host.StepSeconds(5.2f);
  // The first return was due at 5 s and found no ground, so the zombie stays away and another
  // reset is already waiting.
  EXPECT_FALSE(z->gameObject()->activeSelf());
  EXPECT_TRUE(z->IsInvoking("reset"));
  z->spawnerPos = {0, 0, 0};
  // With the area back over the floor, the second try, due about 10 s after the burst, falls
  // within this wait and succeeds.
  host.StepSeconds(5);
  EXPECT_TRUE(z->gameObject()->activeSelf());
  EXPECT_EQ(z->behaviour, "hidden");
}

}  // namespace
}  // namespace propstest
