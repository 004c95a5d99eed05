/*
 * Runs the daily reward from a due timer to a paid claim, under a clock that stands still unless a
 * test moves it and frames that are stepped by hand. A due timer brings up the panel, and a claim
 * pays coins, moves the day on, restarts the timer and asks for a reminder. Day, coins and due
 * time are kept in the preferences, so they outlive the objects, and Build must write the due time
 * before it creates the timer. The tests also cover claims made while reminders can't be sent,
 * which are queued. The last test fills a reward card and needs none of this.
 */
#include <gtest/gtest.h>

#include "../services/RecordingNotifications.h"
#include "crosspromo/AdsDataHelper.h"
#include "engine/anim/Animator.h"
#include "engine/host/Host.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "popups/DailyReward.h"
#include "popups/DailyRewardSP.h"
#include "popups/SubTimer.h"
#include "progress/GameData.h"
#include "services/JNotification.h"
#include "support/CommittedMoments.h"
#include "support/FixedClock.h"

using engine::Clock;
using engine::Prefs;
using game::DailyReward;
using game::GameData;

namespace {

// A daily reward with its timer (24 hours on "DailyReward"), four claim buttons that pay
// 100 x day, and a notification adapter on a recording service.
struct DailyRewardTest : ::testing::Test {
  testsupport::QuietLog quiet;
  testsupport::FixedClock clock{"2026-12-23 10:00:00"};
  // Before the host: the notification adapter lets go of the service when the host ends.
  RecordingNotifications service;
  // At 0.25 s a frame, Step(4) is one second, the same as the timer's updateDelay. The fixed clock
  // does not move with these frames.
  engine::Host host{0.25f};
  DailyReward* reward = nullptr;
  game::SubTimer* timer = nullptr;
  std::vector<engine::GameObject*> shines;

  // The default due time equals the fixed clock's start, so the reward is due at once.
  void Build(const char* due = "2026-12-23 10:00:00") {
    Prefs::SetString("DailyReward", due);
    host.Build([&] {
      engine::GameObject* services = engine::GameObject::Create("Services");
      services->AddComponent<game::AdsDataHelper>()->showNotification = true;
      services->AddComponent<game::JNotification>()->manager = &service;
      engine::GameObject* o = engine::GameObject::Create("DailyReward");
      timer = o->AddComponent<game::SubTimer>();
      timer->prefString = "DailyReward";
      timer->dicKeyType = "DailyReward";
      timer->keys = {"DailyReward"};
      timer->updateDelay = 1;
      timer->hoursToGo = 24;
      timer->minuteToGo = 0;
      reward = o->AddComponent<DailyReward>();
      reward->panel = engine::GameObject::Create("Panel", o);
      reward->panel->transform().SetLocalScale({0, 0, 0});
      // Slot 0 stays empty in all three lists, so that a day from 1 to 4 is its own index.
      reward->claimButton.push_back(nullptr);
      reward->todaySymbol.push_back(nullptr);
      shines.push_back(nullptr);
      for (int day = 1; day <= 4; ++day) {
        engine::GameObject* b =
            engine::GameObject::Create("Claim" + std::to_string(day), reward->panel);
        auto* button = b->AddComponent<engine::Button>();
        b->AddComponent<engine::Animator>();
        shines.push_back(engine::GameObject::Create("Shine", b));
        // The day is captured by value because the loop variable is gone when the button is
        // pressed. Button 3 pays 100 × 3 = 300.
        button->onClick.AddListener([this, day] { reward->OnClaimReward(100 * day); });
        reward->claimButton.push_back(button);
        reward->todaySymbol.push_back(engine::GameObject::Create("Today", reward->panel));
      }
    });
  }
  // Raises the click event itself, so a test can press a button whatever state the panel is in.
  void Click(int day) { reward->claimButton[day]->onClick.Invoke(); }
  float PanelScale() const { return reward->panel->transform().localScale().x; }
};

TEST_F(DailyRewardTest, TheDayCounterRunsOneToFourAndBackToOne) {
  struct Case {
    int set, stored;
  };
  for (const Case c : {Case{1, 1}, {2, 2}, {4, 4}, {5, 1}, {9, 1}, {0, 1}}) {
    // Days outside 1 to 4 are stored as 1, so the step after day 4 needs no special case: 5
    // becomes 1.
    DailyReward::SetDay(c.set);
    EXPECT_EQ(DailyReward::GetDay(), c.stored) << c.set;
  }
  Prefs::DeleteKey("GameDay");
  EXPECT_EQ(DailyReward::GetDay(), 1) << "missing reads as day 1";
}

// A damaged stored day (outside 1 to 4) reads as day 1: the panel always has a live button.
TEST_F(DailyRewardTest, AStoredDayOutsideTheCycleIsDayOne) {
  for (int stored : {0, -3, 5, 99}) {
    SCOPED_TRACE(stored);
    // Written straight to the preferences, because SetDay would have corrected the value on its
    // way in.
    Prefs::SetInt("GameDay", stored);
    EXPECT_EQ(DailyReward::GetDay(), 1);
    GameData::SetCoins(0);
    Build();
    host.Step(4);
    ASSERT_TRUE(reward->isLoadedPanel);
    EXPECT_TRUE(reward->claimButton[1]->interactable());
    Click(1);
    EXPECT_EQ(GameData::GetCoins(), 100);
    EXPECT_EQ(DailyReward::GetDay(), 2);
    // The next round builds a new panel, so the old one is destroyed and given a frame to go.
    engine::Destroy(reward->gameObject());
    host.Step();
  }
}

TEST_F(DailyRewardTest, ADueTimerBringsUpThePanelWithOnlyTodaysButtonLive) {
  DailyReward::SetDay(3);
  Build();
  // One second lets the timer notice that the reward is due; the second set of four frames lets
  // the panel grow to full size.
  host.Step(4);
  EXPECT_TRUE(reward->isLoadedPanel);
  EXPECT_TRUE(reward->isGain);
  host.Step(4);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  for (int day = 1; day <= 4; ++day) {
    const bool today = day == 3;
    auto* b = reward->claimButton[day];
    EXPECT_EQ(b->interactable(), today) << day;
    EXPECT_EQ(b->gameObject()->GetComponent<engine::Animator>()->enabled(), today) << day;
    EXPECT_EQ(shines[day]->activeSelf(), today) << day;
    EXPECT_EQ(reward->todaySymbol[day]->activeSelf(), today) << day;
  }
}

TEST_F(DailyRewardTest, AClaimAdvancesTheDayRestartsTheTimerAndSchedulesTheReminder) {
  struct Case {
    int day, next;
  };
  for (const Case c : {Case{1, 2}, {2, 3}, {3, 4}, {4, 1}}) {
    DailyReward::SetDay(c.day);
    // Coins and the recorded reminders are emptied each round, so the checks below see one claim
    // alone. Day 4 pays 400 and leads back to day 1.
    GameData::SetCoins(0);
    service.scheduled.clear();
    Build();
    host.Step(4);
    Click(c.day);
    EXPECT_EQ(DailyReward::GetDay(), c.next);
    EXPECT_EQ(GameData::GetCoins(), 100 * c.day);
    EXPECT_FALSE(reward->isGain);
    // 24 hours from the fixed time of the claim, 10:00 on the 23rd. The frames stepped before the
    // click don't shift it.
    EXPECT_EQ(Prefs::GetString("DailyReward"), "2026-12-24 10:00:00");
    ASSERT_EQ(service.scheduled.size(), 1u);
    const auto& n = service.scheduled[0];
    EXPECT_EQ(Clock::Format(n.deliveryTime), "2026-12-24 10:00:00") << "10:00 the next day";
    EXPECT_EQ(n.channelId, "game_reward");
    EXPECT_EQ(n.title, "Today Reward");
    EXPECT_EQ(n.body, "Today Reward is available Tap to play and claim");
    host.Step(4);
    EXPECT_FLOAT_EQ(PanelScale(), 0);
    EXPECT_TRUE(reward->panel->activeSelf()) << "the panel only shrinks";
  }
}

// A game killed at any write of a claim finds the day, the next due time and the coins moved
// together, or none of them; the reminder is scheduled only once the claim is saved.
TEST_F(DailyRewardTest, AKillAtAnyWriteOfAClaimFindsTheDayAndItsCoinsMovedTogether) {
  // Besides the three keys, each recorded moment carries the number of scheduled reminders as
  // "extra".
  testsupport::CommittedMoments file({"GameDay", "Coins", "DailyReward"},
                                     [this] { return std::to_string(service.scheduled.size()); });
  DailyReward::SetDay(2);
  GameData::SetCoins(50);
  Build();
  host.Step(4);
  // Read after the panel is up, so the writes of the setup are not among the watched ones.
  const auto before = file.Read();
  file.Watch();
  Click(2);
  file.Stop();
  // Every moment must match either the state before or the full claim: day 2 to 3, coins 50 + 200
  // = 250 and the new due time. "extra" is 0 in the finished state too, since a reminder scheduled
  // before the save could announce a claim that was lost.
  testsupport::ExpectAllOrNothing(
      file.moments(), before,
      {{"GameDay", "3"}, {"Coins", "250"}, {"DailyReward", "2026-12-24 10:00:00"}, {"extra", "0"}});
  EXPECT_EQ(service.scheduled.size(), 1u);
}

TEST_F(DailyRewardTest, ASecondPressPaysAgainButNeverAdvancesTheDayTwice) {
  Build();
  host.Step(4);
  Click(1);
  // Both presses reach OnClaimReward and pay 100 each, but the day, 1 to 2, and the reminder
  // belong to the first press alone.
  Click(1);
  EXPECT_EQ(GameData::GetCoins(), 200);
  EXPECT_EQ(DailyReward::GetDay(), 2);
  EXPECT_EQ(service.scheduled.size(), 1u);
}

TEST_F(DailyRewardTest, AfterAClaimThePanelStaysDownUntilTheMenuIsLoadedAgainAndDue) {
  Build();
  host.Step(4);
  Click(1);
  // The claim made the reward due after 24 hours, so at 25 it is due again, yet the same
  // DailyReward object keeps its panel down.
  Clock::Advance(25 * 3600);  // due again, same menu visit
  host.Step(12);
  EXPECT_FLOAT_EQ(PanelScale(), 0);
  engine::Destroy(reward->gameObject());
  host.Step();
  // Build overwrites the stored due time, so the one left by the claim is passed back in. It reads
  // 10:00 on the 24th and the clock 11:00, so the new panel opens, now on day 2.
  Build(Prefs::GetString("DailyReward").c_str());  // the menu loaded anew
  host.Step(8);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  EXPECT_TRUE(reward->claimButton[2]->interactable());
}

TEST_F(DailyRewardTest, NotDueNoPanelAndTheDelayedClaimAdvancesWithoutPaying) {
  Build("2026-12-23 18:00:00");
  host.Step(12);
  EXPECT_FALSE(reward->isLoadedPanel);
  // Three frames, 0.75 s, are too early for the delayed claim and five, 1.25 s, are enough. Coins
  // stay at 0 because the payment comes from OnClaimReward, which isn't called here.
  reward->AnimateToUP();
  host.Step(3);
  EXPECT_EQ(DailyReward::GetDay(), 1);
  host.Step(2);
  EXPECT_EQ(DailyReward::GetDay(), 2);
  EXPECT_EQ(GameData::GetCoins(), 0);
}

TEST_F(DailyRewardTest, WithoutTheNotificationAdapterTheClaimStillCompletes) {
  Build();
  engine::Destroy(game::JNotification::instance->gameObject());
  host.Step(4);
  Click(1);
  EXPECT_EQ(DailyReward::GetDay(), 2);
  EXPECT_EQ(GameData::GetCoins(), 100);
  EXPECT_TRUE(service.scheduled.empty());
  EXPECT_EQ(game::JNotification::QueuedReminders(), 1u) << "it waits for the services";
  // The queue is static and outlives the adapter, so a reminder left in it would reach a later
  // test.
  game::JNotification::ClearQueued();
}

// The claim came before the services had started: the reminder waits for them and keeps the
// time of the claim.
TEST_F(DailyRewardTest, AClaimBeforeTheServicesStartedStillGetsItsReminder) {
  Build();
  engine::GameObject* adapter = game::JNotification::instance->gameObject();
  adapter->SetActive(false);
  game::JNotification::instance = nullptr;  // asleep, as before the configuration arrives
  host.Step(4);
  Click(1);
  EXPECT_TRUE(service.scheduled.empty());
  // Moves the clock five seconds past the claim. A delivery at exactly 10:00:00 the next day then
  // shows that the time was fixed at the claim and not when the queue was sent.
  Clock::SetFixedNow(*Clock::Parse("2026-12-23 10:00:05"));
  // The instance is put back by hand, as the test cleared it; InitializeNotification then sends
  // what was queued.
  game::JNotification::instance = adapter->GetComponent<game::JNotification>();
  adapter->SetActive(true);
  game::JNotification::instance->InitializeNotification();  // the services start
  ASSERT_EQ(service.scheduled.size(), 1u);
  EXPECT_EQ(service.scheduled[0].title, "Today Reward");
  EXPECT_EQ(Clock::Format(service.scheduled[0].deliveryTime), "2026-12-24 10:00:00");
  EXPECT_EQ(game::JNotification::QueuedReminders(), 0u);
}

TEST(DailyRewardCard, SetRewardFillsTheCard) {
  engine::Host host;
  game::DailyRewardSP* card = nullptr;
  host.Build([&] {
    card = engine::GameObject::Create("Card")->AddComponent<game::DailyRewardSP>();
    card->dayTxt = engine::GameObject::Create("Day")->AddComponent<engine::Text>();
    card->volumeTxt = engine::GameObject::Create("Volume")->AddComponent<engine::Text>();
    for (const char* kind : {"Coins", "Car"}) {
      auto* picture = engine::GameObject::Create(kind)->AddComponent<engine::RawImage>();
      // Pictures start hidden, so one that is active later was switched on by SetReward.
      picture->gameObject()->SetActive(false);
      card->imageType.push_back(picture);
    }
  });
  // The last argument picks the picture by its index from 0, so 1 shows "Car". With two pictures,
  // the 7 below is out of range and must be harmless.
  card->SetReward(3, "750", 1);
  EXPECT_EQ(card->dayTxt->text(), "DAY 3");
  EXPECT_EQ(card->volumeTxt->text(), "750");
  EXPECT_FALSE(card->imageType[0]->gameObject()->activeSelf());
  EXPECT_TRUE(card->imageType[1]->gameObject()->activeSelf());
  card->SetReward(1, "", 7);  // a kind without a picture changes no picture
  EXPECT_EQ(card->volumeTxt->text(), "");
}

}  // namespace
