/*
 * Checks a countdown that reads its due time from the preferences, writes the remaining time into
 * labels and sends a message to its own object once the time is reached. Each test builds a timer,
 * stores a due time relative to a fixed clock, steps the host and reads the label and the message
 * count. Two times are at work: the fixed clock decides how much is left, and the host's frames
 * decide when the timer looks. A test therefore moves the clock first and then steps at least one
 * update delay before it expects a change.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "popups/SubTimer.h"
#include "support/FixedClock.h"

using engine::Clock;
using engine::Prefs;
using game::SubTimer;

namespace {

// Counts the "GainSomethingByTime" messages that reach the timer's object.
struct GainCounter : engine::Component {
  int gains = 0;
  void GainSomethingByTime() { ++gains; }
  // Makes the method reachable by its name as text, which is how the timer's message finds it.
  ENGINE_NAMED_METHODS(GainCounter, ENGINE_NAMED(GainCounter, GainSomethingByTime))
};

struct SubTimerTest : ::testing::Test {
  testsupport::QuietLog quiet;
  testsupport::FixedClock clock{"2026-12-23 10:00:00"};
  // Each step is a quarter of a second, so four steps make one update at the default delay of one
  // second.
  engine::Host host{0.25f};
  SubTimer* timer = nullptr;
  GainCounter* counter = nullptr;
  engine::Text* label = nullptr;

  // A labelled timer on "FreeCoinsNextTime", updating every second.
  void Make(float updateDelay = 1, bool useTextSystem = true) {
    // The counter sits on the timer's own object because the message goes there. The label starts
    // as "before", which shows whether any update has written to it.
    host.Build([&] {
      engine::GameObject* o = engine::GameObject::Create("Timer");
      counter = o->AddComponent<GainCounter>();
      timer = o->AddComponent<SubTimer>();
      timer->prefString = "FreeCoinsNextTime";
      timer->dicKeyType = "FreeCoins";
      timer->keys = {"FreeCoins"};
      timer->text = "NEXT REWARD IN {0}";
      timer->emptyText = "NOW";
      timer->useTextSystem = useTextSystem;
      timer->updateDelay = updateDelay;
      label = engine::GameObject::Create("Label", o)->AddComponent<engine::Text>();
      label->SetText("before");
      timer->timeTextUI = label;
    });
  }
  // Stores the clock's present time plus the given seconds; a negative number gives a time already
  // past.
  static void DueIn(long long seconds) {
    Prefs::SetString("FreeCoinsNextTime", Clock::Format(Clock::AddSeconds(Clock::Now(), seconds)));
  }
};

TEST_F(SubTimerTest, TheRemainingTimeWordShowsDaysOrMinutesAndSeconds) {
  struct Case {
    long long seconds;
    const char* word;
  };
  // From one day up only whole days show, so 2 days and 3 hours read "2 Days". Below that the
  // hours are dropped: 3909 seconds are 65 minutes and 9 seconds, and 65 less the full hour gives
  // "05:09".
  const Case cases[] = {
      {3600 + 5 * 60 + 9, "05:09"},  // hours are not shown
      {2 * 86400 + 3 * 3600, "2 Days"},
      {86400, "1 Days"},
      {45, "00:45"},
      {59 * 60 + 59, "59:59"},
      {1, "00:01"},
      {0, "NOW"},  // due: the empty text
      {-3600, "NOW"},
  };
  Make();
  for (const Case& c : cases) {
    DueIn(c.seconds);
    EXPECT_EQ(timer->WordFor("FreeCoins"), c.word) << c.seconds;
  }
  timer->useTextSystem = false;
  DueIn(45);
  EXPECT_EQ(timer->WordFor("FreeCoins"), "");
}

TEST_F(SubTimerTest, LabelsUpdateEveryDelayOfRealTimeAndADueTimerSendsItsMessage) {
  Make(1);
  DueIn(90);
  host.Step(2);  // half a second: no update yet
  EXPECT_EQ(label->text(), "before");
  host.Step(2);
  EXPECT_EQ(label->text(), "NEXT REWARD IN 01:30");
  // Reaches the due time exactly, and zero seconds left already counts as due.
  Clock::Advance(90);
  engine::Time::timeScale = 0;  // real time goes on while paused
  host.Step(4);
  EXPECT_EQ(label->text(), "NEXT REWARD IN NOW");
  EXPECT_EQ(counter->gains, 1);
  // Eight steps are two seconds and so two more updates, which takes the count from 1 to 3.
  host.Step(8);  // still due: the message comes at every update, receivers guard themselves
  EXPECT_EQ(counter->gains, 3);
}

TEST_F(SubTimerTest, WithUpdateDelayZeroTheLabelsNeverChangeAndTheTimerNeverFires) {
  Make(0);
  DueIn(-10);
  // Ten seconds with a time already past: a delay of 0 switches updating off, it does not mean
  // every frame.
  host.Step(40);
  EXPECT_EQ(label->text(), "before");
  EXPECT_EQ(counter->gains, 0);
}

TEST_F(SubTimerTest, ContinuingToTheNextTimeStartsANewPeriodAndFiresOnce) {
  Make(1);
  timer->shouldContinuToNextTime = true;  // the default period: 30 minutes
  DueIn(0);
  // One update does it all: it sends the message, stores 10:00 plus 30 minutes and still writes
  // the empty text. The new period shows on the label only from the next update.
  host.Step(4);
  EXPECT_EQ(counter->gains, 1);
  EXPECT_EQ(Prefs::GetString("FreeCoinsNextTime"), "2026-12-23 10:30:00");
  EXPECT_EQ(label->text(), "NEXT REWARD IN NOW");
  host.Step(8);
  EXPECT_EQ(counter->gains, 1);
  EXPECT_EQ(label->text(), "NEXT REWARD IN 30:00");
}

TEST_F(SubTimerTest, StartNextTimeAndFinishTimeStoreTheDueTimeByName) {
  Make(1);
  timer->hoursToGo = 24;
  timer->minuteToGo = 0;
  // Sent by name, so this also checks that the timer offers these methods as messages.
  timer->gameObject()->SendMessage("StartNextTime");
  EXPECT_EQ(Prefs::GetString("FreeCoinsNextTime"), "2026-12-24 10:00:00");
  timer->gameObject()->SendMessage("FinishTime");
  // Finishing stores a time one second ahead of now, not now itself, so the message waits until
  // the clock has moved.
  EXPECT_EQ(Prefs::GetString("FreeCoinsNextTime"), "2026-12-23 10:00:01");
  host.Step(4);
  EXPECT_EQ(counter->gains, 0) << "one second ahead: not due yet";
  Clock::Advance(2);
  host.Step(4);
  EXPECT_EQ(counter->gains, 1);
}

TEST_F(SubTimerTest, AKeyThisTimerDoesNotOfferTakesTheEmptyText) {
  Make(1);
  timer->keys = {"Gems", "FreeCoins"};
  timer->text = "{0} / {1} / {2}";
  DueIn(65);
  timer->UpdateLabel();
  // "Gems" is not the timer's own key and takes the empty text, "FreeCoins" has 65 seconds left,
  // and {2} has no third key and stays as written.
  EXPECT_EQ(label->text(), "NOW / 01:05 / {2}");
}

TEST_F(SubTimerTest, AMissingOrUnreadableDueTimeDropsOnlyThatLabelUpdate) {
  for (const char* stored : {"", "tomorrow", "2026-13-01 10:00:00", "23/12/2026 10:00:00"}) {
    // Builds a new timer with its own label and counter in each round; the members then point to
    // the newest one.
    Make(1);
    if (*stored)
      Prefs::SetString("FreeCoinsNextTime", stored);
    else
      Prefs::DeleteKey("FreeCoinsNextTime");
    host.Step(8);
    EXPECT_EQ(label->text(), "before") << stored;
    EXPECT_EQ(counter->gains, 0) << stored;
    DueIn(30);  // once something writes the key, the timer goes on
    host.Step(4);
    EXPECT_EQ(label->text(), "NEXT REWARD IN 00:30") << stored;
  }
}

TEST_F(SubTimerTest, EveryKindOfLabelOutputGetsTheText) {
  engine::Text* a = nullptr;
  engine::Text* b = nullptr;
  engine::Text* mesh1 = nullptr;
  engine::Text* mesh2 = nullptr;
  engine::Text* gui = nullptr;
  Make(1);
  host.Build([&] {
    auto text = [](const char* name) {
      return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    };
    a = text("A"), b = text("B"), mesh1 = text("M1"), mesh2 = text("M2"), gui = text("Gui");
  });
  // Fills each kind of output at once. The label set by Make is a further one, so a single
  // UpdateLabel has to reach all six texts.
  timer->timeText = {a, b};
  timer->timeTextMesh = {mesh1, mesh2};
  timer->timeTextGui = gui;
  DueIn(5);
  timer->UpdateLabel();
  for (engine::Text* t : {a, b, mesh1, mesh2, gui, label})
    EXPECT_EQ(t->text(), "NEXT REWARD IN 00:05");
}

}  // namespace
