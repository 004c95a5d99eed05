/*
 * Checks input that a test feeds in through the Host: a click on a UI object and a tapped key.
 * Both go through the engine's own handling, so a covered button refuses the click and a key shows
 * its down edge to a component's Update.
 */
#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

TEST(HostInput, ClickUIPressesTheButtonOnlyWhenItIsOnTop) {
  Host host;
  int clicks = 0;
  GameObject* button = nullptr;
  GameObject* cover = nullptr;
  host.Build([&] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Ensure(*canvas);
    button = GameObject::Create("Play", canvas);
    RectTransform::Ensure(*button).SetSizeDelta({200, 80});
    button->AddComponent<Image>();
    button->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // A later sibling that is larger than the button, so it lies on top and takes the pointer
    // until it is switched off.
    cover = GameObject::Create("Cover", canvas);
    RectTransform::Ensure(*cover).SetSizeDelta({400, 400});
    cover->AddComponent<Image>();
  });
  EXPECT_FALSE(host.ClickUI(button));
  EXPECT_EQ(clicks, 0);
  cover->SetActive(false);
  EXPECT_TRUE(host.ClickUI(button));
  EXPECT_EQ(clicks, 1);
}

TEST(HostInput, TappedKeysShowOneDownEdge) {
  struct Watcher : Component {
    int downs = 0;
    void Update() override { downs += Input::GetKeyDown(Key::Escape); }
  };
  Host host;
  auto* w = GameObject::Create("w")->AddComponent<Watcher>();
  host.TapKey(Key::Escape);
  // Three frames, so a key that reported down on more than one of them would be counted again.
  host.Step(3);
  EXPECT_EQ(w->downs, 1);
}

}  // namespace
