// The daily reward and the free gift as a player meets them in the menu scene.
#include <gtest/gtest.h>

#include "../services/RecordingNotifications.h"
#include "content/Scenes.h"
#include "content/menu/RewardPanels.h"
#include "crosspromo/AdsDataHelper.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/input/Key.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Toast.h"
#include "engine/platform/ToastLayer.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/Menu.h"
#include "popups/DailyReward.h"
#include "popups/FreeCoinsGift.h"
#include "progress/GameData.h"
#include "services/JAllCalls.h"
#include "services/JNotification.h"

using engine::Clock;
using engine::Prefs;
using game::DailyReward;
using game::GameData;

namespace {

// Every test starts at a fixed 10:00 with the daily reward and the free gift both due. The clock
// moves only through Clock::Advance, so StepSeconds runs animations and refreshes without bringing
// a due time closer.
struct MenuRewardPanelsTest : ::testing::Test {
  // Before the host: the notification adapter lets go of the service when the host ends.
  RecordingNotifications service;
  engine::Host host;

  void SetUp() override {
    engine::Log::SetQuiet(true);
    // A static count, so a value left by an earlier test in the same process would carry over into
    // this one.
    game::Menu::countSBig = 0;
    game::RegisterScenes();
    Clock::SetFixedNow(*Clock::Parse("2026-12-23 10:00:00"));
    // As the first-run set-up leaves a fresh install: both timers due now.
    Prefs::SetString("DailyReward", "2026-12-23 10:00:00");
    Prefs::SetString("FreeCoinsNextTime", "2026-12-23 10:00:00");
  }
  // The host is a member and is still alive here. The static instance pointer and the fixed clock
  // outlive the fixture, so they are reset for the next test.
  void TearDown() override {
    game::JAllCalls::instance = nullptr;
    Clock::ClearFixedNow();
    engine::Log::SetQuiet(false);
  }

  // The menu with the services a run keeps alive (configuration and notifications).
  void LoadMenu() {
    // Stands where the run's services would be, so the menu builds none of its own.
    if (!game::JAllCalls::instance)
      host.Build([] {
        engine::GameObject* facade = engine::GameObject::Create("Facade");
        facade->AddComponent<game::JAllCalls>();
        // Keeps the facade through the scene load that follows. A second LoadMenu in the same test
        // then finds the instance set and builds no other.
        engine::DontDestroyOnLoad(facade);
      });
    // A failed ASSERT returns from LoadMenu only, and the calling test runs on.
    ASSERT_TRUE(host.LoadScene("Menu"));
    // Built after the load and not kept across scenes, so each LoadMenu makes its own pair. The
    // manager is pointed at the recording service, which is where a claim's reminder can be read
    // back.
    host.Build([&] {
      engine::GameObject* services = engine::GameObject::Create("Services");
      services->AddComponent<game::AdsDataHelper>()->showNotification = true;
      services->AddComponent<game::JNotification>()->manager = &service;
    });
    // Long enough for a due daily panel to have opened fully, so the tests may read its scale as
    // exactly 1 or 0.
    host.StepSeconds(4.3f);
  }
  DailyReward& Reward() { return *host.engine().FindObjectOfType<DailyReward>(); }
  game::FreeCoinsGift& Gift() { return *host.engine().FindObjectOfType<game::FreeCoinsGift>(); }
  // The panel shows and hides by scaling: 1 is fully open, 0 is closed.
  float PanelScale() { return Reward().panel->transform().localScale().x; }
  // The index is the day itself, counted from 1, with no shift to zero.
  engine::GameObject* ClaimOf(int day) { return Reward().claimButton[day]->gameObject(); }
};

TEST_F(MenuRewardPanelsTest, AFreshInstallClaimsDayOneOnceAndIsRemindedTheNextDay) {
  LoadMenu();
  ASSERT_FLOAT_EQ(PanelScale(), 1);
  // The click's own result is left unchecked; what matters is that neither the coins nor the day
  // change.
  host.ClickUI(ClaimOf(2));
  EXPECT_EQ(GameData::GetCoins(), 0) << "only today's card takes a claim";
  EXPECT_EQ(DailyReward::GetDay(), 1);
  ASSERT_TRUE(host.ClickUI(ClaimOf(1)));
  EXPECT_EQ(GameData::GetCoins(), game::menu::kDailyCoins[1]);
  EXPECT_EQ(DailyReward::GetDay(), 2);
  host.ClickUI(ClaimOf(1));  // a second press while the panel shrinks
  EXPECT_EQ(GameData::GetCoins(), game::menu::kDailyCoins[1]) << "one claim pays once";
  // The coins fly to the balance, which counts up as they arrive.
  host.StepSeconds(0.35f);
  // Part of the way through the flight the coin object still exists and the balance text lies
  // strictly between 0 and the full reward, although the stored coins were paid at the click.
  engine::GameObject* coin = host.engine().Find("OverlayCanvas/CoinsArriving/Coin0");
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->activeInHierarchy());
  const int shown = std::stoi(game::Menu::instance->coinsTxt->text());
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, game::menu::kDailyCoins[1]);
  host.StepSeconds(1.0f);
  EXPECT_EQ(game::Menu::instance->coinsTxt->text(), std::to_string(game::menu::kDailyCoins[1]));
  EXPECT_EQ(host.engine().Find("OverlayCanvas/CoinsArriving/Coin0"), nullptr) << "all landed";
  ASSERT_EQ(service.scheduled.size(), 1u);
  // The claim was made at 10:00 on the 23rd and the clock has not moved since, so 24 hours later
  // is 10:00 on the 24th.
  EXPECT_EQ(Clock::Format(service.scheduled[0].deliveryTime), "2026-12-24 10:00:00");
  EXPECT_FLOAT_EQ(PanelScale(), 0);

  LoadMenu();  // later the same day: nothing to claim
  EXPECT_FLOAT_EQ(PanelScale(), 0);
  // Lands exactly 24 hours after the claim, not past it: a reward counts as due at the very
  // second.
  Clock::Advance(24 * 3600);
  LoadMenu();
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  EXPECT_TRUE(Reward().claimButton[2]->interactable());
  EXPECT_FALSE(Reward().claimButton[1]->interactable());
}

TEST_F(MenuRewardPanelsTest, TheFreeGiftPaysWhenDueAndThenCountsDownToTheNextOne) {
  Prefs::SetString("DailyReward", "2026-12-24 10:00:00");  // keep the daily panel down
  LoadMenu();
  game::FreeCoinsGift& gift = Gift();
  ASSERT_TRUE(gift.isReady);
  ASSERT_TRUE(host.ClickUI(gift.claimObj));
  EXPECT_EQ(GameData::GetCoins(), game::menu::kGiftCoins);
  EXPECT_EQ(engine::ToastLayer::Find()->toastText(), "Free gift: 100 coins");
  EXPECT_FALSE(gift.claimObj->activeSelf());
  EXPECT_EQ(Prefs::GetString("FreeCoinsNextTime"), "2026-12-23 10:30:00");
  // The gift's next time is 30 minutes, or 1800 seconds, after the claim. Taking off 61 leaves
  // 1739 seconds, which reads 28:59.
  Clock::Advance(61);
  // The label is refreshed at intervals, not on each clock change, so a little over a second of
  // frames has to pass before it is read.
  host.StepSeconds(1.1f);
  auto* countdown = host.engine().Find("MenuCanvas/BottomPanel/FreeGift/Waiting/Countdown");
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->GetComponent<engine::Text>()->text(), "NEXT REWARD IN 28:59");
  // Called directly because the claim object is inactive now and can't be clicked; the handler
  // itself has to refuse.
  gift.OnClaimGift();
  EXPECT_EQ(GameData::GetCoins(), game::menu::kGiftCoins) << "nothing to claim while counting";
  // 61 + 1740 = 1801 seconds since the claim, one second past the 1800 it had to wait.
  Clock::Advance(29 * 60);
  host.StepSeconds(1.1f);
  EXPECT_TRUE(gift.claimObj->activeSelf());
}

TEST_F(MenuRewardPanelsTest, TheExitPageOpenedOverTheDailyPanelIsOnTopAndTheClaimWaitsBelow) {
  LoadMenu();
  ASSERT_FLOAT_EQ(PanelScale(), 1);
  host.TapKey(engine::Key::Escape);
  ASSERT_TRUE(game::Menu::instance->ExitPage->activeSelf());
  // ClickUI returns false when something else lies over the target, so this checks the drawing
  // order as well as the claim.
  EXPECT_FALSE(host.ClickUI(ClaimOf(1))) << "the exit page covers the daily panel";
  ASSERT_TRUE(host.ClickUI(host.engine().Find("OverlayCanvas/ExitPage/Box/Stay")));
  // Gives the exit page time to get out of the way; the same click then reaches the button.
  host.StepSeconds(0.3f);
  EXPECT_TRUE(host.ClickUI(ClaimOf(1)));
  EXPECT_EQ(DailyReward::GetDay(), 2);
}

// Keeps the text of each toast in order and ignores its duration. Notices are dropped, so only
// Show calls count in the comparisons.
struct RecordingToasts : engine::ToastService {
  std::vector<std::string> shown;
  void Show(const std::string& text, float) override { shown.push_back(text); }
  void ShowNotice(const std::string&, const std::string&, float) override {}
};

TEST_F(MenuRewardPanelsTest, ADimmedDayToComeSaysWhenItOpensAndPaysNothing) {
  auto toasts = std::make_shared<RecordingToasts>();
  engine::Toast::Install(toasts);
  const struct {
    int today, pressed;
    std::vector<std::string> says;
  } cases[] = {
      {1, 2, {"Come back tomorrow"}},
      {1, 3, {"Come back in 2 days"}},
      {1, 4, {"Come back in 3 days"}},
      {3, 4, {"Come back tomorrow"}},
      {3, 1, {}},  // claimed earlier in the cycle: its card says so
  };
  // Each round sets the day, empties the balance, makes the reward due now and reloads the menu,
  // so no case depends on the one before. The wording follows pressed minus today: 4 - 1 gives "in
  // 3 days", 4 - 3 gives "tomorrow", and 1 - 3 is negative and says nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE("today " + std::to_string(c.today) + ", pressed " + std::to_string(c.pressed));
    DailyReward::SetDay(c.today);
    GameData::SetCoins(0);
    Prefs::SetString("DailyReward", Clock::Format(Clock::Now()));
    LoadMenu();
    ASSERT_FLOAT_EQ(PanelScale(), 1);
    // Drops what the previous case left, so the list holds only this case's two taps.
    toasts->shown.clear();
    ASSERT_TRUE(host.ClickUI(ClaimOf(c.pressed))) << "the dimmed button is on top";
    ASSERT_TRUE(host.ClickUI(ClaimOf(c.pressed))) << "tapped again at once";
    EXPECT_EQ(toasts->shown, c.says) << "said once, not queued twice";
    EXPECT_EQ(GameData::GetCoins(), 0);
    EXPECT_EQ(DailyReward::GetDay(), c.today);
  }

  // Said again once the first toast has gone, and right after today's claim too: the next
  // day is still tomorrow's.
  ASSERT_TRUE(host.ClickUI(ClaimOf(4)));
  // Waits out the toast on screen; a repeat during that time would be swallowed, as the double tap
  // above shows.
  host.StepSeconds(engine::Toast::kShortSeconds);
  ASSERT_TRUE(host.ClickUI(ClaimOf(4)));
  host.StepSeconds(engine::Toast::kShortSeconds);
  ASSERT_TRUE(host.ClickUI(ClaimOf(3)));
  ASSERT_TRUE(host.ClickUI(ClaimOf(4)));
  // The last case left day 3 current and the list empty. The three entries are the two spaced
  // presses on day 4 and the one after the claim; the claim itself adds none.
  EXPECT_EQ(toasts->shown, std::vector<std::string>(3, "Come back tomorrow"));
  EXPECT_EQ(GameData::GetCoins(), game::menu::kDailyCoins[3]);
  EXPECT_EQ(DailyReward::GetDay(), 4);
  // The installed service is global, so it is taken out before the next test.
  engine::Toast::Install(nullptr);
}

}  // namespace
