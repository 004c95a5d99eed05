// A script acts like a player: clicks by object name, keys, axes, drags, focus and size, each
// at its time; what finds no target or is refused is reported as a miss.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

// Records what a component sees of the script's input from inside the frame. The bools are added
// as 0 or 1, so each counter is a number of frames or calls.
struct Watcher : Component {
  int focusLost = 0, escapes = 0;
  float maxHorizontal = 0;
  void Update() override {
    escapes += Input::GetKeyDown(Key::Escape);
    // The peak is kept because the test reads it only after the run, whatever the axis does in
    // between.
    maxHorizontal = std::max(maxHorizontal, Input::GetAxis("Horizontal"));
  }
  // Only a loss adds to the count, so the script's lost followed by gained leaves 1.
  void OnApplicationFocus(bool focused) override { focusLost += !focused; }
};

// Builds a 200 by 80 button whose clicks are counted. The listener keeps the pointer, so the
// counter must live as long as the button can be clicked.
Button* MakeButton(GameObject* canvas, const char* name, Vec2 pos, int* clicks) {
  GameObject* o = GameObject::Create(name, canvas);
  RectTransform& rt = RectTransform::Ensure(*o);
  rt.SetSizeDelta({200, 80});
  rt.SetAnchoredPosition(pos);
  o->AddComponent<Image>();
  Button* b = o->AddComponent<Button>();
  b->onClick.AddListener([clicks] { ++*clicks; });
  return b;
}

// Four of the ten actions are meant to miss. A miss is noted and the script goes on, so the later
// actions still have to show their effect.
TEST(ScriptRunner, PlaysEachActionAtItsTimeAndNamesTheMisses) {
  Screen::Reset();
  Host host(1.0f / 60.0f);
  int go = 0, off = 0, hidden = 0;
  Watcher* watcher = nullptr;
  host.Build([&] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Ensure(*canvas);
    MakeButton(canvas, "Go", {-300, 0}, &go);
    MakeButton(canvas, "Off", {0, 0}, &off)->SetInteractable(false);
    MakeButton(canvas, "Hidden", {300, 0}, &hidden);
    // Made after the Hidden button, at the same position and larger both ways (300 by 200 over 200
    // by 80), so a pointer aimed at that button meets the cover.
    GameObject* cover = GameObject::Create("Cover", canvas);
    RectTransform::Ensure(*cover).SetSizeDelta({300, 200});
    RectTransform::Ensure(*cover).SetAnchoredPosition({300, 0});
    cover->AddComponent<Image>();
    watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
  });
  std::string error;
  auto script = ScriptRunner::Parse(R"(# one of each
0.10 click Go
0.20 click Off
0.30 click Hidden
0.40 click Nobody
0.50 key tap Escape
0.60 axis Horizontal 0.75
0.70 focus lost
0.80 focus gained
0.90 resize 1024 600
1.00 drag -10 -10 50 50
)",
                                    "s.txt", error);
  ASSERT_TRUE(script) << error;
  // Due actions run before the step, so that step's Update sees their input. The last action is
  // due at 1.00, and running on to 1.5 leaves time for what it started to play out.
  while (!script->finished() || Time::unscaledTime < 1.5) {
    script->RunDue(host, Time::unscaledTime);
    host.Step();
  }
  EXPECT_EQ(go, 1);
  EXPECT_EQ(off, 0);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(watcher->escapes, 1);
  EXPECT_FLOAT_EQ(watcher->maxHorizontal, 0.75f);
  EXPECT_EQ(watcher->focusLost, 1);
  EXPECT_EQ(Screen::width, 1024);
  EXPECT_EQ(Screen::height, 600);
  // Misses come in script order, each with its line number, the action as written and the reason.
  // The drag misses because it starts at -10 -10, outside the screen.
  const std::vector<std::string> expected = {
      "line 3: 0.20 click Off: it is not interactable",
      "line 4: 0.30 click Hidden: something else covers it",
      "line 5: 0.40 click Nobody: there is no active object of that name",
      "line 11: 1.00 drag -10 -10 50 50: nothing takes the pointer there"};
  EXPECT_EQ(script->misses(), expected);
  // The size is static and the script left it at 1024 by 600, which the next test must not
  // inherit.
  Screen::Reset();
}

// A click by name goes to the object of that name a player can reach, never to a hidden
// panel that happens to share it, whatever the order the scene made them in.
TEST(ScriptRunner, AClickByNamePassesHiddenObjectsOfTheSameName) {
  Screen::Reset();
  Host host(1.0f / 60.0f);
  // One counter for each button, so a wrong choice among those sharing a name shows up as a click
  // on the wrong one.
  int parked = 0, shrunk = 0, leftOut = 0, covered = 0, visible = 0, away = 0;
  host.Build([&] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Ensure(*canvas);
    MakeButton(canvas, "Settings", {-1200, 0}, &parked);  // slid off screen, as a closed panel
    MakeButton(canvas, "Settings", {0, 200}, &shrunk)->transform().SetLocalScale({0, 0, 0});
    GameObject* group = GameObject::Create("Group", canvas);
    RectTransform::Ensure(*group);
    // The button below is active and in view by its own settings; only its group hides it.
    group->AddComponent<CanvasGroup>()->SetShown(false);
    MakeButton(group, "Settings", {0, -200}, &leftOut);
    MakeButton(canvas, "Settings", {300, 0}, &covered);
    GameObject* cover = GameObject::Create("Cover", canvas);
    RectTransform::Ensure(*cover).SetSizeDelta({300, 200});
    RectTransform::Ensure(*cover).SetAnchoredPosition({300, 0});
    cover->AddComponent<Image>();
    // The one reachable Settings comes after the four others, so taking the first match by name
    // would fail here.
    MakeButton(canvas, "Settings", {-300, 0}, &visible);
    // The only object of its name, and off screen: with no other candidate to pass on to, the
    // click has to be reported.
    MakeButton(canvas, "Away", {0, 900}, &away);
  });
  std::string error;
  auto script = ScriptRunner::Parse("0.1 click Settings\n0.2 click Away\n", "s.txt", error);
  ASSERT_TRUE(script) << error;
  while (!script->finished() || Time::unscaledTime < 0.5) {
    script->RunDue(host, Time::unscaledTime);
    host.Step();
  }
  EXPECT_EQ(visible, 1);
  // The counters only go up, so a sum of 0 means each of them is 0.
  EXPECT_EQ(parked + shrunk + leftOut + covered + away, 0);
  EXPECT_EQ(script->misses(),
            std::vector<std::string>{"line 2: 0.2 click Away: it is out of sight"});
  EXPECT_FALSE(host.ClickUI(host.engine().Find("Canvas/Away"))) << "tests click as players do too";
}

// The panel is made first and does not overlap the button, so neither order nor cover decides
// between them: the Button component does.
TEST(ScriptRunner, OfTwoObjectsInReachTheControlIsClicked) {
  Screen::Reset();
  Host host(1.0f / 60.0f);
  int button = 0;
  host.Build([&] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Ensure(*canvas);
    GameObject* panel = GameObject::Create("Settings", canvas);  // an open panel of that name
    RectTransform::Ensure(*panel).SetSizeDelta({400, 300});
    RectTransform::Ensure(*panel).SetAnchoredPosition({-300, 0});
    panel->AddComponent<Image>();
    MakeButton(canvas, "Settings", {300, 0}, &button);
  });
  std::string error;
  auto script = ScriptRunner::Parse("0.1 click Settings\n", "s.txt", error);
  ASSERT_TRUE(script) << error;
  while (!script->finished() || Time::unscaledTime < 0.3) {
    script->RunDue(host, Time::unscaledTime);
    host.Step();
  }
  EXPECT_EQ(button, 1);
  // A name shared by two reachable objects is settled quietly, not reported as a miss.
  EXPECT_TRUE(script->misses().empty());
}

TEST(ScriptRunner, AnUnusableScriptIsOneLineNamingFileAndLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"soon click Go", "s.txt:1: expected the seconds first"},
      {"1 click Go\n0.5 click Go", "s.txt:2: the actions must be in time order"},
      {"1 jump", "s.txt:1: unknown action jump (expected click, key, axis, drag, focus or resize)"},
      {"1 key tap Nokey", "s.txt:1: there is no key called Nokey"},
      {"1 axis Horizontal 2", "s.txt:1: an axis value lies from -1 to 1"},
      {"1 drag 1 2 3", "s.txt:1: drag takes X1 Y1 X2 Y2 [SECONDS]"},
      {"\n\n1 focus maybe", "s.txt:3: focus takes lost or gained"},
      {"1 resize 10 10", "s.txt:1: a size lies from 64 to 16384"},
      {"nan click Go", "s.txt:1: expected the seconds first"},
      {"inf click Go", "s.txt:1: expected the seconds first"},
      {"1e20 click Go", "s.txt:1: the seconds lie from 0 to 86400"},
      {"86401 click Go", "s.txt:1: the seconds lie from 0 to 86400"},
      {"1 drag 1 2 3 4 1e20", "s.txt:1: a drag lasts from 0 to 86400 seconds"},
      {"1 drag 1 2 3 4 inf", "s.txt:1: drag takes X1 Y1 X2 Y2 [SECONDS]"}};
  for (const auto& c : cases) {
    // A fresh string for each case, so that a message left from the case before cannot pass for
    // this one.
    std::string error;
    EXPECT_FALSE(ScriptRunner::Parse(c.text, "s.txt", error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

// A run without a frame count (windowed or headless) ends half a second after the last action.
TEST(ScriptRunner, IsOverHalfASecondAfterItsLastActionHasRun) {
  Host host;
  std::string error;
  auto script = ScriptRunner::Parse("1.0 key tap Escape\n", "s.txt", error);
  ASSERT_TRUE(script) << error;
  // 2.0 is past 1.0 + 0.5, yet the answer is no: an action still waiting to run keeps the script
  // going whatever the time.
  EXPECT_FALSE(script->OverAt(2.0));  // not run yet
  while (Time::unscaledTime < 1.1) {
    script->RunDue(host, Time::unscaledTime);
    host.Step();
  }
  script->RunDue(host, Time::unscaledTime);  // the tap's release
  // The last action is due at 1.0, so the end is 1.0 + 0.5 = 1.5, with that moment itself
  // included.
  EXPECT_FALSE(script->OverAt(1.4));
  EXPECT_TRUE(script->OverAt(1.5));
}

}  // namespace
