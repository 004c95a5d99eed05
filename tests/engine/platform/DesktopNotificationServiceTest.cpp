/*
 * Runs the notification service against a file in a temporary folder and a clock held at a set
 * time. A test schedules notifications, polls with a chosen time, and looks at what was presented,
 * what the listeners heard and what is still pending. A second service opened on the same file
 * plays the next start of the game and shows what was really saved. Most tests record titles
 * through a presenter of their own; two use the real one and look for the notice in the game's
 * toast layer.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/host/Host.h"
#include "engine/platform/DesktopNotificationService.h"
#include "engine/platform/Log.h"
#include "engine/platform/ToastLayer.h"

namespace fs = std::filesystem;
using engine::Clock;
using engine::DesktopNotificationService;
using engine::LocalNotification;
using engine::LocalNotificationService;

namespace {

// The text must be a valid date: the result of Parse is dereferenced unchecked.
engine::DateTime At(const char* text) { return *Clock::Parse(text); }

// Every test starts at 10:00:00 on 23 December 2026 with an empty folder. The clock, the installed
// service and the quiet log are shared by the process, so TearDown resets them.
struct DesktopNotificationsTest : ::testing::Test {
  fs::path dir;
  std::string file;
  std::vector<std::string> shown;

  void SetUp() override {
    engine::Log::SetQuiet(true);
    char pattern[] = "/tmp/zelmorvane-notify-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    file = DesktopNotificationService::FileIn(dir.string());
    Clock::SetFixedNow(At("2026-12-23 10:00:00"));
  }
  void TearDown() override {
    Clock::ClearFixedNow();
    // An installed service may hold a presenter that writes to `shown`, so it is let go while the
    // fixture still exists.
    LocalNotificationService::Install(nullptr);
    fs::remove_all(dir);
    engine::Log::SetQuiet(false);
  }

  // Each call makes a new service that knows only what the file holds, as after a restart.
  std::unique_ptr<DesktopNotificationService> Service() {
    return std::make_unique<DesktopNotificationService>(
        file, [this](const LocalNotification& n) { shown.push_back(n.title); });
  }

  static LocalNotification Due(const char* title, const char* when) {
    LocalNotification n;
    n.title = title;
    n.body = "body of " + std::string(title);
    n.channelId = "game_reward";
    n.deliveryTime = At(when);
    return n;
  }
};

TEST_F(DesktopNotificationsTest, AScheduledNotificationIsKeptInTheDataFolderAcrossRuns) {
  {
    auto s = Service();
    LocalNotification n = Due("Today Reward", "2026-12-24 10:00:00");
    n.badgeNumber = 3;
    const int id = s->Schedule(n);
    EXPECT_GT(id, 0);
    EXPECT_TRUE(s->SetReschedule(id, true));
    // An id that was never given out is refused.
    EXPECT_FALSE(s->SetReschedule(id + 100, true));
  }
  // The first service is gone by now, so everything checked below was read from the file.
  auto next = Service();
  const auto pending = next->Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Today Reward");
  EXPECT_EQ(pending[0].body, "body of Today Reward");
  EXPECT_EQ(pending[0].channelId, "game_reward");
  EXPECT_EQ(Clock::Format(pending[0].deliveryTime), "2026-12-24 10:00:00");
  EXPECT_EQ(pending[0].badgeNumber, 3);
  EXPECT_TRUE(pending[0].reschedule);
  // Ids go on from where the last run stopped.
  EXPECT_GT(next->Schedule(Due("Second", "2026-12-25 10:00:00")), pending[0].id);
}

TEST_F(DesktopNotificationsTest, DueWhileRunningIsDeliveredAndDueMeanwhileIsShownLateAsExpired) {
  Service()->Schedule(Due("While away", "2026-12-23 12:00:00"));
  // A second service adds to the file the first one wrote, and must keep the entry already in it.
  Service()->Schedule(Due("Later today", "2026-12-23 15:00:00"));
  Clock::SetFixedNow(At("2026-12-23 13:00:00"));  // the game starts again after the first
  auto s = Service();
  std::vector<std::string> delivered, expired;
  s->AddDeliveredListener([&](const LocalNotification& n) { delivered.push_back(n.title); });
  const int e =
      s->AddExpiredListener([&](const LocalNotification& n) { expired.push_back(n.title); });

  // At 13:00 only the 12:00 notification is due. It came due while no service ran, so it is shown
  // but reported as expired, not as delivered.
  s->Poll(Clock::Now());
  EXPECT_EQ(shown, std::vector<std::string>{"While away"});
  EXPECT_EQ(expired, std::vector<std::string>{"While away"});
  EXPECT_TRUE(delivered.empty());

  // One second too early: nothing more may be shown.
  s->Poll(At("2026-12-23 14:59:59"));
  EXPECT_EQ(shown.size(), 1u);
  s->Poll(At("2026-12-23 15:00:00"));
  EXPECT_EQ(delivered, std::vector<std::string>{"Later today"});
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_TRUE(s->Pending().empty());
  EXPECT_TRUE(Service()->Pending().empty()) << "a shown notification leaves the file";

  s->RemoveListener(e);
  s->Schedule(Due("Once more", "2026-12-23 16:00:00"));
  s->Poll(At("2026-12-23 17:00:00"));
  EXPECT_EQ(expired.size(), 1u) << "a removed listener hears nothing";
}

TEST_F(DesktopNotificationsTest, AnUnreadableFileIsMovedAsideAndABadEntryIsSkippedAlone) {
  // `nextId` is the id that the first Schedule after loading must return.
  struct Case {
    const char* text;
    size_t pending;
    bool movedAside;
    int nextId;
  };
  // Broken JSON and valid JSON of the wrong shape both cost the whole file, and ids start again at
  // 1. In the third text entry 2 has a number as its title and entry 3 a time that is no date, so
  // only entry 1 is kept and ids go on from 4.
  const Case cases[] = {
      {"{not json", 0, true, 1},
      {"[1, 2]", 0, true, 1},
      {R"({"nextId": 4, "notifications": [{"id": 1, "title": "ok", "body": "b", "channel": "c",
          "deliveryTime": "2026-12-24 10:00:00"}, {"id": 2, "title": 5}, {"id": 3, "title": "t",
          "body": "b", "channel": "c", "deliveryTime": "tomorrow"}]})",
       1, false, 4},
  };
  for (const Case& c : cases) {
    // The copy set aside by the case before would otherwise make the third case fail.
    fs::remove(file + ".bad");
    std::ofstream(file) << c.text;
    auto s = Service();
    EXPECT_EQ(s->Pending().size(), c.pending) << c.text;
    EXPECT_EQ(fs::exists(file + ".bad"), c.movedAside) << c.text;
    EXPECT_EQ(s->Schedule(Due("new", "2026-12-25 10:00:00")), c.nextId) << c.text;
    EXPECT_EQ(Service()->Pending().size(), c.pending + 1) << "the store works on after it";
  }
}

TEST_F(DesktopNotificationsTest, TheHostPollsTheInstalledServiceAboutOnceASecond) {
  auto s = std::make_shared<DesktopNotificationService>(
      file, [this](const LocalNotification& n) { shown.push_back(n.title); });
  LocalNotificationService::Install(s);
  s->Schedule(Due("Soon", "2026-12-23 10:00:02"));
  // Each step is a tenth of a second of game time.
  engine::Host host(0.1f);
  host.Step();
  // The notification is now due by the clock, so from here on only the host's polling interval
  // holds it back.
  Clock::Advance(2);
  host.Step(5);  // half a second: not polled yet
  EXPECT_TRUE(shown.empty());
  // Eleven steps since the clock moved make 1.1 seconds, just past the interval.
  host.Step(6);
  EXPECT_EQ(shown, std::vector<std::string>{"Soon"});
}

TEST_F(DesktopNotificationsTest, WithoutADesktopNotificationServiceItShowsInTheGame) {
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  // With no program to be found on the PATH, notify-send cannot be started.
  setenv("PATH", "/nonexistent", 1);
  engine::Host host;
  auto s = std::make_shared<DesktopNotificationService>(file);  // the real presenter
  s->Schedule(Due("Today Reward", "2026-12-23 10:00:00"));
  s->Poll(Clock::Now());
  // Put back before the checks, so that a failed ASSERT cannot leave the process with the wrong
  // PATH.
  setenv("PATH", path.c_str(), 1);
  engine::ToastLayer* layer = engine::ToastLayer::Find();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->noticeTitle(), "Today Reward");
  EXPECT_EQ(layer->noticeBody(), "body of Today Reward");
}

// A reminder leaves the file only once it was shown: not while the notifier is still at
// it, and not when it could not show it.
TEST_F(DesktopNotificationsTest, AReminderLeavesTheFileOnlyOnceItWasShown) {
  // Keeps the callbacks unanswered, so the test decides when and how each showing ends.
  std::vector<DesktopNotificationService::Shown> answers;
  // Naming the Presenter type picks the form that reports its result through `done`, unlike the
  // plain callback used elsewhere.
  auto s = std::make_unique<DesktopNotificationService>(
      file, DesktopNotificationService::Presenter(
                [&](const LocalNotification& n, DesktopNotificationService::Shown done) {
                  shown.push_back(n.title);
                  answers.push_back(std::move(done));
                }));
  s->Schedule(Due("Shown later", "2026-12-23 10:00:00"));
  s->Schedule(Due("Never shown", "2026-12-23 10:00:00"));
  s->Poll(Clock::Now());
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(Service()->Pending().size(), 2u) << "still being shown: still in the file";
  s->Poll(Clock::Now());
  EXPECT_EQ(answers.size(), 2u) << "each is handed over once";
  // True takes the entry out of the file. False leaves it there for the next start, though this
  // service does not hand it over again.
  answers[0](true);
  answers[1](false);
  const auto left = Service()->Pending();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].title, "Never shown") << "the next start shows it";
  s->Poll(Clock::Now());
  EXPECT_EQ(answers.size(), 2u) << "not tried again in this run";
  // Closing the service must not drop the entry that was not shown.
  s.reset();
  EXPECT_EQ(Service()->Pending().size(), 1u);
}

// notify-send that fails: the reminder shows in the game window instead, and only then goes.
TEST_F(DesktopNotificationsTest, AFailingNotifySendFallsBackToTheGameWindow) {
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  std::ofstream(bin / "notify-send") << "#!/bin/sh\nexit 1\n";
  fs::permissions(bin / "notify-send", fs::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string savedBus = bus ? bus : "";
  // The folder goes in front of the old PATH, so this script is found before an installed
  // notify-send.
  setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  // No session bus can be reached at this address, which keeps the real desktop out of the test.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  engine::Host host;
  auto s = std::make_shared<DesktopNotificationService>(file);  // the real presenter
  s->Schedule(Due("Today Reward", "2026-12-23 10:00:00"));
  s->Poll(Clock::Now());
  engine::ToastLayer* layer = nullptr;
  // Waits at least 15 seconds before giving up, stepping the host meanwhile, and stops as soon as
  // the notice is there.
  for (int i = 0; i < 3000; ++i) {  // the script runs as its own process
    host.Step();
    layer = engine::ToastLayer::Find();
    if (layer && layer->noticeTitle() == "Today Reward") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  setenv("PATH", path.c_str(), 1);
  // `bus` only tells whether the variable was set; its text comes from the copy, as setenv may
  // have made the pointer invalid.
  if (bus)
    setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
  else
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->noticeTitle(), "Today Reward");
  EXPECT_TRUE(Service()->Pending().empty()) << "shown in the window, so off the file";
}

}  // namespace
