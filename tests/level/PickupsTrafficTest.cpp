// Stars, coins, traffic triggers, movers, floor-button objects and the coin counter.
#include "LevelRig.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "level/CoinHandler.h"
#include "level/Controller.h"
#include "level/DestroyInSec.h"
#include "level/DirectionHandler.h"
#include "level/DollarHandler.h"
#include "level/SimpleAI.h"
#include "level/SpawnerManager.h"
#include "level/TriggerMoveAI.h"

namespace leveltest {
namespace {

// Steps at 50 frames a second with no level built. The run values and the list of spawned objects
// are shared by all tests, so they are emptied first; otherwise the counts below would include
// what an earlier test left.
struct PickupsTrafficTest : ::testing::Test {
  Host host{1.0f / 50.0f};
  PickupsTrafficTest() {
    Log::SetQuiet(true);
    GameData::ResetRunValues();
    Spawned().clear();
    RegisterRecordingTemplates();
  }
};

// Records MoveNow.
class MoveProbe : public Component {
 public:
  int moves = 0;
  void MoveNow() { ++moves; }
  // The trigger cannot know this test's own type and reaches MoveNow only by name, so the method
  // has to be listed here for a release to be counted.
  ENGINE_NAMED_METHODS(MoveProbe, ENGINE_NAMED(MoveProbe, MoveNow))
};

// Pickups want the exact name colBody, while the traffic trigger is content with a name that
// contains it. Both heed case: mycolBody releases the traffic but takes no star, and colbody does
// neither.
TEST_F(PickupsTrafficTest, WhichColliderNamesCountForPickupsTrafficAndArrows) {
  struct Case {
    const char* name;
    bool picksUp, releasesTraffic;
  } cases[] = {{"colBody", true, true},
               {"colBodyRear", false, true},
               {"mycolBody", false, true},
               {"colLF", false, false},
               {"colbody", false, false}};
  for (const Case& c : cases) {
    // Stars and coins are cleared for each case, or the expected 0 or 1 star and 0 or 10 coins
    // would add up over the table.
    GameData::ResetRunValues();
    Prefs::OpenInMemory();
    auto* star = GameObject::Create("Star")->AddComponent<game::CoinHandler>();
    auto* coin = GameObject::Create("Coin")->AddComponent<game::DollarHandler>();
    auto* trigger = GameObject::Create("Traffic")->AddComponent<game::TriggerMoveAI>();
    auto* mover = GameObject::Create("Mover")->AddComponent<MoveProbe>();
    // The empty second slot checks that a gap in the list does no harm.
    trigger->objToMove = {mover->gameObject(), nullptr};
    star->EnteredBy(c.name);
    coin->EnteredBy(c.name);
    trigger->EnteredBy(c.name);
    EXPECT_EQ(GameData::starCollected(), c.picksUp ? 1 : 0) << c.name;
    EXPECT_EQ(GameData::GetCoins(), c.picksUp ? 10 : 0) << c.name;
    EXPECT_EQ(mover->moves, c.releasesTraffic ? 1 : 0) << c.name;
    // A taken pickup leaves the scene with the step, not at the touch. The case that picks up
    // stands first in the table because stars not taken stay in the scene, and a later lookup by
    // name would find one of those.
    host.Step();
    EXPECT_EQ(host.engine().Find("Star") == nullptr, c.picksUp) << c.name;
  }
}

// No step runs between the two touches, so the object is still there for the second one and has to
// remember that it was already taken.
TEST_F(PickupsTrafficTest, APickupTouchedTwiceInOneStepCountsOnce) {
  auto* star = GameObject::Create("Star")->AddComponent<game::CoinHandler>();
  auto* coin = GameObject::Create("Coin")->AddComponent<game::DollarHandler>();
  for (int i = 0; i < 2; ++i) {
    star->EnteredBy("colBody");
    coin->EnteredBy("colBody");
  }
  EXPECT_EQ(GameData::starCollected(), 1);
  EXPECT_EQ(GameData::GetCoins(), 10);
  EXPECT_EQ(SpawnCount("StarSound"), 1);
  EXPECT_EQ(SpawnCount("CoinSound"), 1);
}

// Unlike a pickup, the trigger keeps no memory of earlier entries: three entries without a step
// between them give three releases.
TEST_F(PickupsTrafficTest, TheTrafficTriggerFiresOnEveryEntry) {
  auto* trigger = GameObject::Create("Traffic")->AddComponent<game::TriggerMoveAI>();
  auto* mover = GameObject::Create("Mover")->AddComponent<MoveProbe>();
  trigger->objToMove = {mover->gameObject()};
  for (int i = 0; i < 3; ++i) trigger->EnteredBy("colBody");
  EXPECT_EQ(mover->moves, 3);
}

TEST_F(PickupsTrafficTest, AMoverDrivesToItsDestinationOnceReleased) {
  GameObject* walker = nullptr;
  game::SimpleAI* ai = nullptr;
  host.Build([&] {
    walker = GameObject::Create("Walker");
    auto* agent = walker->AddComponent<NavAgent>();
    agent->speed = 5;
    ai = walker->AddComponent<game::SimpleAI>();
    ai->destination = GameObject::Create("There");
    ai->destination->transform().SetPosition({0, 0, 20});
  });
  host.StepSeconds(2);
  EXPECT_EQ(walker->transform().position(), Vec3(0, 0, 0));  // idle until released
  walker->SendMessage("MoveNow");
  host.StepSeconds(2);
  // Two seconds at speed 5 make 10 units. The tolerance is one frame of travel, 5 / 50 = 0.1, plus
  // a little for rounding.
  EXPECT_NEAR(walker->transform().position().z, 10, 0.11f);
  // Three more seconds would carry it to 25, so ending at 20 shows that it stops at the
  // destination.
  host.StepSeconds(3);
  EXPECT_NEAR(walker->transform().position().z, 20, 1e-3);
}

// Each mover lacks one of the two things it needs: the first has an agent but no destination, the
// second a destination but no agent. The call must neither crash nor set a path.
TEST_F(PickupsTrafficTest, AMoverWithoutDestinationOrAgentIgnoresMoveNow) {
  game::SimpleAI* lost = nullptr;
  game::SimpleAI* legless = nullptr;
  host.Build([&] {
    GameObject* a = GameObject::Create("NoDestination");
    a->AddComponent<NavAgent>();
    lost = a->AddComponent<game::SimpleAI>();
    legless = GameObject::Create("NoAgent")->AddComponent<game::SimpleAI>();
    legless->destination = GameObject::Create("There");
  });
  host.Step();
  lost->MoveNow();
  legless->MoveNow();
  host.Step();
  EXPECT_FALSE(lost->agent->hasPath());
}

TEST_F(PickupsTrafficTest, FloorButtonsSetTheAnimatorIndexAndTheCounterBlinks) {
  Animator* anim = nullptr;
  GameObject* counter = nullptr;
  host.Build([&] {
    GameObject* gate = GameObject::Create("Gate");
    anim = gate->AddComponent<Animator>();
    gate->AddComponent<game::Controller>();
    counter = GameObject::Create("CoinCounter");
    counter->AddComponent<Animator>();
    GameObject::Create("Spawner")->AddComponent<game::SpawnerManager>()->currency_Coin = counter;
  });
  host.Step();
  anim->gameObject()->SendMessage("AnimateIn");
  EXPECT_EQ(anim->GetInteger("Index"), 1);
  anim->gameObject()->SendMessage("AnimateOut");
  EXPECT_EQ(anim->GetInteger("Index"), 0);
  ASSERT_NE(game::SpawnerManager::instance, nullptr);
  // Starting the coin animation leaves the trigger unset; the counter blinks only once the coins
  // have finished.
  game::SpawnerManager::instance->SpawnCoinsAnimation();
  EXPECT_FALSE(counter->GetComponent<Animator>()->GetTrigger("Blink"));
  game::SpawnerManager::instance->CoinsFinishAnimation();
  EXPECT_TRUE(counter->GetComponent<Animator>()->ConsumeTrigger("Blink"));
}

// The two looks, at 1.9 and 2.1 seconds, enclose the two-second life without depending on the
// exact frame.
TEST_F(PickupsTrafficTest, DestroyInSecRemovesItsObjectTwoSecondsAfterCreation) {
  GameObject* sound = GameObject::Create("Sound");
  sound->AddComponent<game::DestroyInSec>();
  host.StepSeconds(1.9f);
  EXPECT_NE(host.engine().Find("Sound"), nullptr);
  host.StepSeconds(0.2f);
  EXPECT_EQ(host.engine().Find("Sound"), nullptr);
}

}  // namespace
}  // namespace leveltest
