/*
 * Moves a kinematic box onto a trigger pad and off again, and checks what the pad's controller
 * sends to another object and which sound object it holds. The scene is built first, then stepped
 * once with the car away from the pad, so entering and leaving are both seen as changes. Control
 * runs from the trigger zone through the controller to the recorder on the gate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driving/ButtonController.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"

namespace {

using engine::GameObject;

// Keeps the calls in arrival order, so comparing the whole vector catches a repeated or missing
// call as well as a wrong one.
struct Animated : engine::Component {
  std::vector<std::string> heard;
  void AnimateIn() { heard.push_back("AnimateIn"); }
  void AnimateOut() { heard.push_back("AnimateOut"); }
  ENGINE_NAMED_METHODS(Animated, ENGINE_NAMED(Animated, AnimateIn),
                       ENGINE_NAMED(Animated, AnimateOut))
};

TEST(ButtonController, AnimatesInOnceWhileSomethingStaysAndOutWhenItLeaves) {
  engine::Host host(0.02f);
  // The created objects get names that differ from the template names, so a later name check tells
  // which template made the sound.
  engine::Resources::Register(
      "ButtonIn", [](GameObject* parent) { return GameObject::Create("In sound", parent); });
  engine::Resources::Register(
      "ButtonOut", [](GameObject* parent) { return GameObject::Create("Out sound", parent); });
  Animated* gate = nullptr;
  game::ButtonController* button = nullptr;
  GameObject* car = nullptr;
  host.Build([&] {
    gate = GameObject::Create("Gate")->AddComponent<Animated>();
    GameObject* pad = GameObject::Create("Pad");
    auto* zone = pad->AddComponent<engine::BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetSize({2, 1, 2});
    button = pad->AddComponent<game::ButtonController>();
    button->messageTo = gate->gameObject();
    car = GameObject::Create("colBody");
    // Ten units along x is well clear of the pad's 2-wide zone, so the first step runs without
    // contact.
    car->transform().SetPosition({10, 0, 0});
    car->AddComponent<engine::BoxCollider>();
    car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  });
  host.Step();
  car->transform().SetPosition({0, 0, 0});
  host.Step(10);
  EXPECT_EQ(gate->heard, std::vector<std::string>{"AnimateIn"});
  EXPECT_TRUE(button->isStay);
  ASSERT_TRUE(button->soundObj);
  EXPECT_EQ(button->soundObj->name(), "In sound");
  car->transform().SetPosition({10, 0, 0});
  host.Step(3);
  EXPECT_EQ(gate->heard, (std::vector<std::string>{"AnimateIn", "AnimateOut"}));
  EXPECT_FALSE(button->isStay);
  EXPECT_EQ(button->soundObj->name(), "Out sound");
  EXPECT_FALSE(host.engine().Find("In sound"));  // the previous sound object went
}

}  // namespace
