// Tapping a breakable object: only a lucky box (numbered 1 to 3) reaches the lucky-box
// reward; a breakable crate of the scenery (number 0) just breaks.
#include "LevelRig.h"
#include "props/exploder.h"

namespace leveltest {
namespace {

struct LuckyBoxTapTest : LevelTest {
  game::exploder* Breakable(int rewardNo) {
    game::exploder* e = nullptr;
    host.Build([&] {
      GameObject* o = GameObject::Create("Breakable" + std::to_string(rewardNo));
      GameObject::Create("Piece", o);
      e = o->AddComponent<game::exploder>();
      e->rewardNo = rewardNo;
    });
    return e;
  }
  int Shown() const {
    int n = 0;
    for (int i = 1; i <= 3; ++i) n += gm->rewardNo[static_cast<size_t>(i)]->activeSelf();
    return n;
  }
};

TEST_F(LuckyBoxTapTest, ACrateOfTheSceneryBreaksWithoutTouchingTheLuckyBoxes) {
  Build();
  gm->luckyNo = 0;
  game::exploder* crate = Breakable(0);
  crate->OnMouseDown();
  host.Step();
  EXPECT_TRUE(crate->hit);
  EXPECT_EQ(gm->luckyNo, 0);
  EXPECT_EQ(Shown(), 0);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(gm->luckyBoxes[static_cast<size_t>(i)]->activeSelf());
}

TEST_F(LuckyBoxTapTest, ALuckyBoxTappedShowsItsReward) {
  Build();
  game::exploder* box = Breakable(2);
  box->OnMouseDown();
  host.Step();
  EXPECT_EQ(gm->luckyNo, 2);
  EXPECT_TRUE(gm->rewardNo[2]->activeSelf());
  EXPECT_FALSE(gm->luckyBoxes[1]->activeSelf());
}

}  // namespace
}  // namespace leveltest
