/*
 * Schedules notifications through JNotification and compares what reaches a recording manager with
 * exact texts, channels and due times. Make puts the component beside the house-ad configuration,
 * whose switch stops scheduling but not toasts. The clock is fixed at 10:00, so a due time is that
 * plus the offset, and one test moves it by hand to cause a delivery. The mark that reminders were
 * already set lives in the preferences, which is why one test runs two hosts over the same store.
 */
#include <gtest/gtest.h>

#include "RecordingNotifications.h"
#include "crosspromo/AdsDataHelper.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/ToastLayer.h"
#include "engine/prefs/Prefs.h"
#include "services/JNotification.h"
#include "support/FixedClock.h"

using engine::Clock;
using game::JNotification;

namespace {

struct JNotificationTest : ::testing::Test {
  testsupport::QuietLog quiet;
  testsupport::FixedClock clock{"2026-12-23 10:00:00"};
  // Belongs to the fixture while each Host is local to a test body, so it outlives the components
  // that point to it.
  RecordingNotifications service;
  bool allowed = true;  // the house-ad configuration's showNotification

  // The switch is read from allowed at this moment, so a test that wants it off sets it before
  // calling. No step is run here.
  JNotification* Make(engine::Host& host) {
    JNotification* n = nullptr;
    host.Build([&] {
      engine::GameObject* o = engine::GameObject::Create("Services");
      o->AddComponent<game::AdsDataHelper>()->showNotification = allowed;
      n = o->AddComponent<JNotification>();
      n->manager = &service;
    });
    return n;
  }
  std::string When(size_t i) const { return Clock::Format(service.scheduled.at(i).deliveryTime); }
};

TEST_F(JNotificationTest, SetNotificationSchedulesAtNowPlusItsOffsetOnTheNamedChannel) {
  struct Case {
    int hours, minute, seconds;
    const char* channel;
    const char* due;
  };
  // From 10:00 on the 23rd, 24 hours lead into the next day, 1:30:15 gives 11:30:15, and a zero
  // offset is due at once.
  const Case cases[] = {
      {24, 0, 0, "game_reward", "2026-12-24 10:00:00"},
      {1, 30, 15, "game_engagement", "2026-12-23 11:30:15"},
      {0, 0, 0, "", "2026-12-23 10:00:00"},
  };
  engine::Host host;
  JNotification* n = Make(host);
  for (const Case& c : cases) {
    n->SetNotification(c.hours, c.minute, c.seconds, "Today Reward", "text", c.channel);
    const auto& got = service.scheduled.back();
    EXPECT_EQ(Clock::Format(got.deliveryTime), c.due);
    // Looks at the first character, which is the terminator for an empty id.
    EXPECT_EQ(got.channelId, *c.channel ? c.channel : "game_reward") << "empty id: reward channel";
    EXPECT_EQ(got.title, "Today Reward");
    EXPECT_EQ(got.body, "text");
    EXPECT_FALSE(got.badgeNumber.has_value());
    EXPECT_FALSE(got.reschedule);
  }
  // Channels are registered once, reward channel first.
  ASSERT_EQ(service.channels.size(), 2u);
  // Three calls left two channels, so only the first call registered them.
  EXPECT_EQ(service.channels[0].id, "game_reward");
  EXPECT_EQ(service.channels[0].name, "Rewards");
  EXPECT_EQ(service.channels[0].description, "Reward Notification");
  EXPECT_EQ(service.channels[1].id, "game_engagement");
  EXPECT_EQ(service.channels[1].name, "Default");
  EXPECT_EQ(service.channels[1].description, "Default Notification");
  EXPECT_TRUE(n->isInitialize);
}

TEST_F(JNotificationTest, SendNotificationFillsEveryFieldAndFallsBackToTheRewardChannel) {
  engine::Host host;
  JNotification* n = Make(host);
  const auto when = *Clock::Parse("2026-12-25 08:00:00");
  // Badge 7, reschedule on, an empty channel id and both icons; the shorter call after it leaves
  // all of these to their defaults.
  n->SendNotification("T", "B", when, 7, true, "", "small", "large");
  n->SendNotification("T2", "B2", when);
  ASSERT_EQ(service.scheduled.size(), 2u);
  EXPECT_EQ(service.scheduled[0].channelId, "game_reward");
  EXPECT_EQ(service.scheduled[0].badgeNumber, 7);
  EXPECT_TRUE(service.scheduled[0].reschedule);
  EXPECT_EQ(service.scheduled[0].smallIcon, "small");
  EXPECT_EQ(service.scheduled[0].largeIcon, "large");
  EXPECT_EQ(service.scheduled[1].channelId, "game_reward");
  EXPECT_FALSE(service.scheduled[1].badgeNumber.has_value());
  service.canCreate = false;
  n->SendNotification("dropped", "B", when);
  EXPECT_EQ(service.scheduled.size(), 2u) << "no notification from the manager: dropped";
}

TEST_F(JNotificationTest, WithTheConfigurationSwitchOffNothingIsScheduledAndToastsStillShow) {
  allowed = false;
  engine::Host host;
  JNotification* n = Make(host);
  n->InitializeNotification();
  n->SetNotification(24, 0, 0, "Today Reward", "text", "game_reward");
  n->SetEngagementNotification();
  EXPECT_TRUE(service.scheduled.empty());
  EXPECT_TRUE(service.channels.empty());
  EXPECT_FALSE(n->isInitialize);
  // The once-only mark is not used up while the switch is off.
  EXPECT_EQ(engine::Prefs::GetInt("IsNotificationSet", 0), 0);
  n->ToastMessage("Successfully get coins");
  ASSERT_NE(engine::ToastLayer::Find(), nullptr);
  EXPECT_EQ(engine::ToastLayer::Find()->toastText(), "Successfully get coins");
}

TEST_F(JNotificationTest, EngagementRemindersAreScheduledOnceEvenAcrossRuns) {
  {
    // The inner block ends this host before the next is built, as the end of a run would.
    engine::Host host;
    JNotification* n = Make(host);
    n->SetEngagementNotification();
    ASSERT_EQ(service.scheduled.size(), 2u);
    EXPECT_EQ(service.scheduled[0].title, "More Levels!");
    EXPECT_EQ(service.scheduled[0].body, "More Levels to Finish");
    // The reminders are due one and three hours after 10:00.
    EXPECT_EQ(When(0), "2026-12-23 11:00:00");
    EXPECT_EQ(service.scheduled[1].title, "Get More Reward!");
    EXPECT_EQ(service.scheduled[1].body, "Play now to get more rewards");
    EXPECT_EQ(When(1), "2026-12-23 13:00:00");
    for (const auto& s : service.scheduled) EXPECT_EQ(s.channelId, "game_engagement");
    EXPECT_EQ(engine::Prefs::GetInt("IsNotificationSet", 0), 1);
    n->SetEngagementNotification();
    EXPECT_EQ(service.scheduled.size(), 2u);
  }
  engine::Host later(1.0f / 60, /*keepPrefs=*/true);  // the next run, same store
  // A new component with the same recorder: still two entries, so the stored mark held it back,
  // not a field of the old component.
  Make(later)->SetEngagementNotification();
  EXPECT_EQ(service.scheduled.size(), 2u);
}

TEST_F(JNotificationTest, ItListensToDeliveriesOnlyWhileEnabled) {
  engine::Host host;
  JNotification* n = Make(host);
  EXPECT_EQ(service.listenerCount(), 2u);
  n->SetNotification(0, 0, 5, "soon", "text", "");
  // Moves the clock exactly to the due time, five seconds on, so the poll finds the notification
  // due.
  Clock::Advance(5);
  service.Poll(Clock::Now());  // the delivery starts a one-frame sequence; nothing else
  host.Step(2);
  n->SetEnabled(false);
  EXPECT_EQ(service.listenerCount(), 0u);
  n->SetEnabled(true);
  EXPECT_EQ(service.listenerCount(), 2u);
  engine::Destroy(n->gameObject());
  // Destruction is complete only after a step, so the listeners and the instance are checked after
  // it.
  host.Step();
  EXPECT_EQ(service.listenerCount(), 0u);
  EXPECT_EQ(JNotification::instance, nullptr);
}

}  // namespace
