/*
 * Steps a host frame by frame and checks how long toasts stay, where they and notices are placed,
 * and which engine their layer belongs to. Toast::Show hands its text to the current engine's
 * layer, which ToastLayer::Find returns, so a host must exist before the first Show. Time passes
 * only through Step, which lets the tests count seconds in frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/platform/LocalAds.h"
#include "engine/platform/Log.h"
#include "engine/platform/Toast.h"
#include "engine/platform/ToastLayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Toast;
using engine::ToastLayer;

namespace {

// The two scenes hold one object each and exist so that a test can load one over the other. Quiet
// logging is shared by the process, so TearDown switches it back.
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
  // At 0.1 s a frame, the two runs of 5 frames make 1.0 s, with the toast still up after a scene
  // change; 12 more make 2.2 s, past its two seconds.
  host.Step(5);
  host.LoadScene("ToastSceneB");
  host.Step(5);
  EXPECT_EQ(ToastLayer::Find(), layer) << "the toast survives a scene load";
  EXPECT_EQ(layer->toastText(), "Not Enough Coins");
  host.Step(12);
  EXPECT_EQ(layer->toastText(), "");
}

// A toast sits in its band near the top, below a notice, and is opaque enough to read.
TEST_F(ToastTest, AToastHasItsOwnBandAndIsOpaque) {
  engine::Host host(0.1f);
  host.LoadScene("ToastSceneA");
  Toast::Show("Not Enough Coins");
  // Shown together with the toast so that both are laid out in the same frame and their places can
  // be compared.
  ToastLayer::Find()->ShowNotice("Saved", "Your progress is kept", 3);
  host.Step();
  engine::GameObject* toast = host.engine().Find("ToastCanvas/Toast");
  engine::GameObject* notice = host.engine().Find("ToastCanvas/Notice");
  ASSERT_NE(toast, nullptr);
  const engine::Rect t = toast->GetComponent<engine::RectTransform>()->WorldRect();
  const engine::Rect n = notice->GetComponent<engine::RectTransform>()->WorldRect();
  EXPECT_NEAR(t.y + t.height, 720 - ToastLayer::kToastBandTop, 0.5f);  // canvas y grows upwards
  EXPECT_LT(t.y + t.height, n.y) << "below the notice";
  EXPECT_GT(t.y, 360) << "in the upper half, clear of the pages' and controls' buttons";
  EXPECT_GE(toast->GetComponent<engine::Image>()->color().a, 0.99f);
  // The toast must not catch touches, or it would block whatever lies under it.
  EXPECT_FALSE(toast->GetComponent<engine::Image>()->raycastTarget);
}

// With the banner up, a notice comes below its strip, and a toast then keeps clear of both.
TEST_F(ToastTest, UnderTheBannerANoticeMovesDownAndTheToastBelowIt) {
  engine::Host host(0.1f);
  host.LoadScene("ToastSceneA");
  // The banner is up for a frame before the notice is shown, so its strip is already there when
  // the notice is placed.
  engine::LocalAds::SetBanner(true);
  host.Step();
  ToastLayer::Get().ShowNotice("Daily reward", "Your coins are waiting", 3);
  Toast::Show("Not Enough Coins");
  host.Step();
  // Looks the object up by path and uses it at once, so call it only after the frame in which the
  // object has appeared.
  auto rect = [&](const char* path) {
    return host.engine().Find(path)->GetComponent<engine::RectTransform>()->WorldRect();
  };
  const engine::Rect banner = rect("LocalAdStage/AdBanner"), notice = rect("ToastCanvas/Notice"),
                     toast = rect("ToastCanvas/Toast");
  EXPECT_LE(notice.yMax(), banner.y) << "the notice's top is under the banner";
  EXPECT_LE(toast.yMax(), notice.y) << "the toast is below the notice";
  // The banner setting is not tied to this host; without the reset it could carry over into the
  // next test.
  engine::LocalAds::Reset();
}

TEST_F(ToastTest, ToastsInARowWaitTheirTurn) {
  engine::Host host(0.1f);
  Toast::Show("first");
  Toast::Show("second");
  ToastLayer* layer = ToastLayer::Find();
  // With 0.1 s a frame and about 2 s a toast, the checks fall at 0.5 s (first), 2.3 s (second, its
  // turn begun at about 2 s) and 4.5 s (both gone). A second Show neither replaces the first toast
  // nor shortens it.
  host.Step(5);
  EXPECT_EQ(layer->toastText(), "first");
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
  // The first host ended with the block and its layer went with it. Find must answer null here and
  // not a pointer to the destroyed layer.
  EXPECT_EQ(ToastLayer::Find(), nullptr);
  engine::Host host;
  Toast::Show("two");
  ASSERT_NE(ToastLayer::Find(), nullptr);
  EXPECT_EQ(ToastLayer::Find()->toastText(), "two");
}

}  // namespace
