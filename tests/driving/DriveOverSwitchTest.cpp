// The drive-over switch: a trigger zone that animates another object while something stays
// on it, with a sound for each change.
#include <map>

#include "ControlsRig.h"
#include "driving/ButtonController.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "level/Controller.h"

namespace drivingtest {
namespace {

using game::ButtonController;

struct DriveOverSwitchTest : ControlsTest {
  ButtonController* button = nullptr;
  Animator* gate = nullptr;
  GameObject* ball = nullptr;
  std::map<std::string, int> sounds;

  DriveOverSwitchTest() {
    for (const char* name : {"ButtonIn", "ButtonOut"})
      Resources::Register(name, [this, name](GameObject* parent) {
        ++sounds[name];
        return GameObject::Create(name, parent);
      });
  }
  ~DriveOverSwitchTest() override {
    // The templates count into this fixture: they must not outlive it.
    for (const char* name : {"ButtonIn", "ButtonOut"}) Resources::Unregister(name);
  }

  // A pad at the origin, a gate it opens, and a ball the test rolls on and off the pad.
  void Build() {
    host.SetDt(0.02f);  // one physics step a frame
    host.Build([&] {
      GameObject* pad = GameObject::Create("Pad");
      pad->AddComponent<BoxCollider>()->SetSize({2, 1, 2});
      pad->GetComponent<BoxCollider>()->SetIsTrigger(true);
      button = pad->AddComponent<ButtonController>();
      GameObject* gateObj = GameObject::Create("Gate");
      gate = gateObj->AddComponent<Animator>();
      gateObj->AddComponent<game::Controller>();
      button->messageTo = gateObj;
      ball = GameObject::Create("colBody");
      ball->transform().SetPosition({-6, 0, 0});
      ball->AddComponent<SphereCollider>()->SetRadius(0.3f);
      ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
    });
    host.Step();
  }

  void MoveBall(Vec3 to, int frames) {
    ball->transform().SetPosition(to);
    host.Step(frames);
  }

  int Live(const std::string& name) const {
    int n = 0;
    for (const auto& o : Engine::current()->objects()) n += o->name() == name && !o->destroyed();
    return n;
  }
};

TEST_F(DriveOverSwitchTest, StayingOnThePadAnimatesInOnceLeavingAnimatesOut) {
  Build();
  EXPECT_EQ(gate->GetInteger("Index"), 0);
  MoveBall({0, 0, 0}, 10);
  EXPECT_TRUE(button->isStay);
  EXPECT_EQ(gate->GetInteger("Index"), 1);
  EXPECT_EQ(sounds["ButtonIn"], 1);  // once, however long the stay
  MoveBall({6, 0, 0}, 3);
  EXPECT_FALSE(button->isStay);
  EXPECT_EQ(gate->GetInteger("Index"), 0);
  EXPECT_EQ(sounds["ButtonOut"], 1);
}

TEST_F(DriveOverSwitchTest, EachSoundReplacesTheLastOne) {
  Build();
  MoveBall({0, 0, 0}, 3);
  MoveBall({6, 0, 0}, 3);
  EXPECT_EQ(Live("ButtonIn"), 0);
  EXPECT_EQ(Live("ButtonOut"), 1);
  MoveBall({0, 0, 0}, 3);
  EXPECT_EQ(sounds["ButtonIn"], 2);
  EXPECT_EQ(Live("ButtonOut"), 0);
  EXPECT_EQ(Live("ButtonIn"), 1);
}

TEST_F(DriveOverSwitchTest, WorksWithNothingToAnimate) {
  Build();
  button->messageTo = nullptr;
  MoveBall({0, 0, 0}, 3);
  EXPECT_TRUE(button->isStay);
  MoveBall({6, 0, 0}, 3);
  EXPECT_FALSE(button->isStay);
  EXPECT_EQ(gate->GetInteger("Index"), 0);
}

}  // namespace
}  // namespace drivingtest
