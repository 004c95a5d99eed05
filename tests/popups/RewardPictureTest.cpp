// The daily-reward panel and a toast drawn by the real renderer (skipped without a display).
// The pictures are left in the test's temporary folder for a look.
#include <array>

#include "content/Scenes.h"
#include "crosspromo/AdsDataHelper.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Toast.h"
#include "engine/platform/ToastLayer.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/gl/GlFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Menu.h"
#include "popups/DailyReward.h"
#include "popups/FreeCoinsGift.h"
#include "services/JNotification.h"

using namespace gltest;
using engine::Clock;
using engine::Prefs;

namespace {

class RewardPicture : public GlFixture {
 public:
  // The colour a little in from the element's left edge (clear of a centred caption).
  static std::array<int, 3> ColourAt(const PngImage& p, GameObject* element) {
    const Rect r = element->GetComponent<RectTransform>()->WorldRect();
    const Vec2 at = Canvas::CanvasToScreen({r.x + 8, r.y + r.height / 2});
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    return {p.At(x, y, 0), p.At(x, y, 1), p.At(x, y, 2)};
  }
  void TearDown() override {
    Clock::ClearFixedNow();
    GlFixture::TearDown();
  }
};

TEST_F(RewardPicture, TheDailyPanelIsOnTopAndAToastShowsOverTheMenu) {
  engine::Log::SetQuiet(true);
  game::Menu::countSBig = 0;
  game::RegisterScenes();
  Clock::SetFixedNow(*Clock::Parse("2026-12-23 10:00:00"));
  host();  // opens the store the keys go into
  Prefs::SetString("DailyReward", "2026-12-23 10:00:00");
  Prefs::SetString("FreeCoinsNextTime", "2026-12-23 10:00:00");
  ASSERT_TRUE(host().LoadScene("Menu"));
  host().Build([] {
    GameObject* services = GameObject::Create("Services");
    services->AddComponent<game::AdsDataHelper>();
    services->AddComponent<game::JNotification>();
  });
  host().StepSeconds(4.3f);
  auto* reward = host().engine().FindObjectOfType<game::DailyReward>();
  const PngImage panel = Shoot("daily_reward");
  const auto today = ColourAt(panel, reward->claimButton[1]->gameObject());
  EXPECT_TRUE(today[1] > 140 && today[0] < 100) << "day 1's claim button is green and on top";

  ASSERT_TRUE(host().ClickUI(reward->claimButton[1]->gameObject()));
  host().StepSeconds(0.6f);
  auto* gift = host().engine().FindObjectOfType<game::FreeCoinsGift>();
  ASSERT_TRUE(host().ClickUI(gift->claimObj));
  host().StepSeconds(0.3f);
  const PngImage toast = Shoot("toast");
  engine::ToastLayer* layer = engine::ToastLayer::Find();
  ASSERT_NE(layer, nullptr);
  GameObject* card = layer->gameObject()->transform().children()[0]->gameObject();
  const auto face = ColourAt(toast, card);
  EXPECT_LT(face[0] + face[1] + face[2], 150) << "the toast's dark card is drawn over the menu";

  // A reminder shown in the game where the desktop has no notification service.
  engine::Toast::ShowNotice("Today Reward", "Today Reward is available Tap to play and claim");
  const PngImage notice = Shoot("notice");
  GameObject* noticeCard = layer->gameObject()->transform().children()[1]->gameObject();
  const auto noticeFace = ColourAt(notice, noticeCard);
  EXPECT_LT(noticeFace[0] + noticeFace[1] + noticeFace[2], 150);
}

}  // namespace
