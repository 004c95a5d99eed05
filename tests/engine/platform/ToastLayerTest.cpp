/*
 * Checks the short messages laid over the game by showing them and stepping a host frame by frame.
 * Toast::Show takes the text, and ToastLayer::Find gives the layer that displays it, whose
 * toastText is empty once nothing is left to show. The layer outlives a change of scene but not
 * its host, so each test builds its host before it shows a toast.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/Toast.h"
#include "engine/platform/ToastLayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

using engine::Toast;
using engine::ToastLayer;

namespace {

struct ToastTest : ::testing::Test {
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::SceneManager::Register("ToastSceneA", [] { engine::GameObject::Create("A"); });
    engine::SceneManager::Register("ToastSceneB", [] { engine::GameObject::Create("B"); });
  }
  void TearDown() override { engine::Log::SetQuiet(false); }
};

TEST_F(ToastTest, AToastStaysAboutTwoSecondsOfRealTimeOverEveryScene) {
  engine::Host host(0.1f);
  host.LoadScene("ToastSceneA");
  Toast::Show("Not Enough Coins");
  ToastLayer* layer = ToastLayer::Find();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(),
            ToastLayer::kSortingOrder);
  EXPECT_EQ(layer->toastText(), "Not Enough Coins");
  engine::Time::timeScale = 0;  // a paused game still clears its toasts
  // At 0.1 s a frame, the two runs of 5 frames make 1.0 s and the toast is still up. The 12 frames
  // after them bring it to 2.2 s, past its two seconds.
  host.Step(5);
  host.LoadScene("ToastSceneB");
  host.Step(5);
  EXPECT_EQ(ToastLayer::Find(), layer) << "the toast survives a scene load";
  EXPECT_EQ(layer->toastText(), "Not Enough Coins");
  host.Step(12);
  EXPECT_EQ(layer->toastText(), "");
}

TEST_F(ToastTest, ToastsInARowWaitTheirTurn) {
  engine::Host host(0.1f);
  Toast::Show("first");
  Toast::Show("second");
  ToastLayer* layer = ToastLayer::Find();
  host.Step(5);
  EXPECT_EQ(layer->toastText(), "first");
  // This makes 23 frames, or 2.3 s: the first toast has had its time and the second has taken its
  // place. Another 22 frames reach 4.5 s, enough for both.
  host.Step(18);
  EXPECT_EQ(layer->toastText(), "second");
  host.Step(22);
  EXPECT_EQ(layer->toastText(), "");
}

TEST_F(ToastTest, EachEngineGetsItsOwnLayer) {
  ToastLayer* first = nullptr;
  {
    engine::Host host;
    Toast::Show("one");
    first = ToastLayer::Find();
    ASSERT_NE(first, nullptr);
  }
  // The layer went away with its host, and Find reports null rather than the old pointer.
  EXPECT_EQ(ToastLayer::Find(), nullptr);
  engine::Host host;
  Toast::Show("two");
  ASSERT_NE(ToastLayer::Find(), nullptr);
  EXPECT_EQ(ToastLayer::Find()->toastText(), "two");
}

}  // namespace
