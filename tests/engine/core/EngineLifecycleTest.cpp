/*
 * Pins down the order in which the engine calls component hooks, and when creation, activation,
 * destruction, scene loads, timers and messages take effect. Most tests attach recorders that
 * append lines such as "a.Awake" to a journal, step the host a known number of frames, and compare
 * the journal with the expected order. Objects made outside a build scope wake at once; those made
 * inside it wake together when the scope ends. Where timing matters, the host's frame length is
 * chosen so that due times can be counted in frames.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Searches the scene from Awake, so it finds a recorder created after it only if waking waits
// until the whole scene exists.
class Finder : public Component {
 public:
  Recorder* seen = nullptr;
  void Awake() override { seen = FindObjectOfType<Recorder>(); }
};

TEST(EngineLifecycle, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
  Journal j;
  Host host;
  auto* r = GameObject::Create("a")->AddComponent<Recorder>(j, "a");
  r->logFrames = true;
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  host.Step();
  // Guards the index below: without enough lines, reading the third one would run past the end.
  ASSERT_GE(j.lines.size(), 4u);
  EXPECT_EQ(j.lines[2], "a.Start");
  EXPECT_TRUE(j.Has("a.Update"));
  EXPECT_EQ(j.Count("a.Start"), 1);
  host.Step();
  EXPECT_EQ(j.Count("a.Start"), 1);
  EXPECT_EQ(j.Count("a.Update"), 2);
}

TEST(EngineLifecycle, FrameOrderIsFixedThenUpdateThenLate) {
  Journal j;
  // A frame as long as the 0.02 s fixed step, so one frame holds exactly one FixedUpdate.
  Host host(0.02f);
  host.Build([&] { GameObject::Create("a")->AddComponent<Recorder>(j, "a")->logFrames = true; });
  // Drops the Awake and OnEnable lines written during the build, leaving only the frame's own.
  j.lines.clear();
  host.Step();
  EXPECT_EQ(j.lines,
            (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(EngineLifecycle, BuildScopeWakesOnlyWhenTheSceneIsComplete) {
  Journal j;
  Host host;
  Finder* finder = nullptr;
  host.Build([&] {
    finder = GameObject::Create("finder")->AddComponent<Finder>();
    GameObject::Create("rec")->AddComponent<Recorder>(j, "r");
    // Still inside the scope: the recorder exists but has had no hook yet.
    EXPECT_TRUE(j.lines.empty());
  });
  EXPECT_NE(finder->seen, nullptr);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST(EngineLifecycle, InactiveObjectsGetNoHooksUntilActivated) {
  Journal j;
  Host host;
  GameObject* parent = GameObject::Create("parent");
  // Switched off before the child gets its component; otherwise Awake would run as soon as the
  // component is added.
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent);
  auto* r = child->AddComponent<Recorder>(j, "c");
  r->logFrames = true;
  host.Step(3);
  EXPECT_TRUE(j.lines.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  // Activation wakes the child at once, with no frame in between.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(j.lines.back(), "c.OnDisable");
  parent->SetActive(true);
  // Awake runs once in a component's life, while OnEnable runs again with every reactivation.
  EXPECT_EQ(j.Count("c.Awake"), 1);
  EXPECT_EQ(j.Count("c.OnEnable"), 2);
}

TEST(EngineLifecycle, DisablingAComponentStopsItsUpdates) {
  Journal j;
  Host host;
  auto* r = GameObject::Create("a")->AddComponent<Recorder>(j, "a");
  r->logFrames = true;
  host.Step();
  r->SetEnabled(false);
  // OnDisable is called within SetEnabled itself, not on the next frame.
  EXPECT_EQ(j.lines.back(), "a.OnDisable");
  const int updates = j.Count("a.Update");
  host.Step(2);
  EXPECT_EQ(j.Count("a.Update"), updates);
}

// Components without their own Update are dropped from the frame's walk; those with one keep
// their order, whenever they were made, switched off and on, or destroyed beside them.
class Quiet : public Component {};

// Logs its updates and can add another counter in the middle of the engine's walk over the
// components, which must neither break the walk nor update the newcomer in the same frame.
class Counter : public Component {
 public:
  Counter(Journal& j, std::string who) : journal(j), id(std::move(who)) {}
  Journal& journal;
  std::string id;
  // Used once: the next Update adds a counter here and clears the pointer, so later frames add no
  // more.
  GameObject* spawnInto = nullptr;
  void Update() override {
    journal.Add(id, "Update");
    if (spawnInto) {
      spawnInto->AddComponent<Counter>(journal, id + "+");
      spawnInto = nullptr;
    }
  }
};

TEST(EngineLifecycle, UpdatesKeepTheirOrderAmongComponentsWithoutHooks) {
  Journal j;
  Host host;
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Quiet>();
  auto* first = a->AddComponent<Counter>(j, "1");
  GameObject* b = GameObject::Create("b");
  auto* second = b->AddComponent<Counter>(j, "2");
  b->AddComponent<Quiet>();
  auto* third = GameObject::Create("c")->AddComponent<Counter>(j, "3");
  first->spawnInto = b;  // made during Update: updates from the next frame on, last
  host.Step(2);
  // The order follows creation, not the owning object: "1+" sits on b beside "2", yet it updates
  // after "3" because it was made later.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"1.Update", "2.Update", "3.Update", "1.Update",
                                               "2.Update", "3.Update", "1+.Update"}));
  j.lines.clear();
  second->SetEnabled(false);
  Destroy(third->gameObject());  // at the end of this frame
  // The destroyed counter is removed only at the end of this frame, so the frame's lines are
  // discarded and the next one is checked.
  host.Step();
  j.lines.clear();
  host.Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"1.Update", "1+.Update"}));
  j.lines.clear();
  second->SetEnabled(true);
  for (int i = 0; i < 3; ++i) a->AddComponent<Quiet>();
  host.Step();
  // Enabled again, "2" returns to its old place between "1" and "1+" instead of joining at the
  // end, and the three added components without an Update change nothing.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"1.Update", "2.Update", "1+.Update"}));
}

// A component that starts late (its object was inactive) still updates in creation order.
TEST(EngineLifecycle, ALateStartUpdatesInItsCreationPlace) {
  Journal j;
  Host host;
  GameObject* sleeper = GameObject::Create("sleeper");
  // Inactive before its counter is added, so the counter is created first but starts second.
  sleeper->SetActive(false);
  sleeper->AddComponent<Counter>(j, "early");
  GameObject::Create("awake")->AddComponent<Counter>(j, "late");
  host.Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"late.Update"}));
  j.lines.clear();
  sleeper->SetActive(true);
  host.Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"early.Update", "late.Update"}));
}

// Components waiting to start (disabled, or on an inactive object) start once they may, also
// when another component's Start is what lets them, before their first Update.
class Waker : public Component {
 public:
  GameObject* target = nullptr;
  void Start() override { target->SetActive(true); }
};

TEST(EngineLifecycle, WaitingComponentsStartWhenEnabledOrActivated) {
  Journal j;
  Host host;
  GameObject* parked = GameObject::Create("parked");
  parked->SetActive(false);
  auto* onInactive = parked->AddComponent<Recorder>(j, "inactive");
  auto* disabled = GameObject::Create("disabled")->AddComponent<Recorder>(j, "disabled");
  disabled->SetEnabled(false);
  disabled->logFrames = onInactive->logFrames = true;
  host.Step(3);
  EXPECT_FALSE(j.Has("disabled.Start"));
  EXPECT_FALSE(j.Has("inactive.Start"));
  disabled->SetEnabled(true);
  host.Step();
  EXPECT_EQ(j.Count("disabled.Start"), 1);
  EXPECT_TRUE(j.Has("disabled.Update"));
  // Setting the target after adding the component is early enough, as Start waits for the next
  // step.
  GameObject::Create("waker")->AddComponent<Waker>()->target = parked;
  host.Step();
  // One frame is enough for the waker's Start, the activation, the woken recorder's Start and its
  // first Update, so the engine has to notice components that become ready while others are
  // starting.
  EXPECT_EQ(j.Count("inactive.Start"), 1);
  EXPECT_TRUE(j.Has("inactive.Update"));
}

TEST(EngineLifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  Journal j;
  Host host;
  GameObject* o = GameObject::Create("a");
  GameObject* child = GameObject::Create("child", o);
  o->AddComponent<Recorder>(j, "a");
  child->AddComponent<Recorder>(j, "c");
  // Only marks the object: until the frame ends it can still be found and OnDestroy has not run.
  // Its child is destroyed with it.
  engine::Destroy(o);
  EXPECT_FALSE(j.Has("a.OnDestroy"));
  EXPECT_NE(host.engine().Find("a"), nullptr);
  host.Step();
  EXPECT_TRUE(j.Has("a.OnDisable"));
  EXPECT_TRUE(j.Has("a.OnDestroy"));
  EXPECT_TRUE(j.Has("c.OnDestroy"));
  EXPECT_EQ(host.engine().Find("a"), nullptr);
  EXPECT_EQ(host.engine().Find("child"), nullptr);
}

TEST(EngineLifecycle, DelayedDestroyWaitsForTheGameClock) {
  Host host(0.1f);
  GameObject* o = GameObject::Create("late");
  // At 0.1 s a frame, four frames reach 0.4 s, short of 0.45, and the fifth reaches 0.5. A due
  // time between two frames keeps rounding from deciding the result.
  engine::Destroy(o, 0.45f);
  host.Step(4);
  EXPECT_NE(host.engine().Find("late"), nullptr);
  host.Step(1);
  EXPECT_EQ(host.engine().Find("late"), nullptr);
}

TEST(EngineLifecycle, DestroyingAChildDetachesItFromTheParent) {
  Host host;
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  engine::Destroy(child);
  host.Step();
  // The parent must drop its link when the child dies, or it would keep pointing at a destroyed
  // object.
  EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST(EngineLifecycle, SceneLoadKeepsOnlyObjectsMarkedToSurvive) {
  SceneManager::Register("TestA", [] { GameObject::Create("fromA"); });
  SceneManager::Register("TestB", [] { GameObject::Create("fromB"); });
  Host host;
  // The host's own load is immediate, unlike the SceneManager call below, so the next object is
  // created while TestA is active.
  ASSERT_TRUE(host.LoadScene("TestA"));
  GameObject* kept = GameObject::Create("kept");
  engine::DontDestroyOnLoad(kept);
  SceneManager::LoadScene("TestB");
  EXPECT_EQ(host.engine().activeSceneName(), "TestA");  // loads at the end of the frame
  host.Step();
  EXPECT_EQ(host.engine().activeSceneName(), "TestB");
  EXPECT_EQ(host.engine().Find("fromA"), nullptr);
  EXPECT_NE(host.engine().Find("fromB"), nullptr);
  EXPECT_NE(host.engine().Find("kept"), nullptr);
}

TEST(EngineLifecycle, FindHelpersSkipInactiveObjectsUnlessAsked) {
  Journal j;
  Host host;
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* panel = GameObject::Create("Panel", canvas);
  panel->AddComponent<Recorder>(j, "p");
  panel->SetTag("Obstacle");
  // A path with a slash is followed from parent to child; a bare name, as used below, also finds a
  // nested object while it is active.
  EXPECT_EQ(host.engine().Find("Canvas/Panel"), panel);
  EXPECT_EQ(host.engine().FindWithTag("Obstacle"), panel);
  panel->SetActive(false);
  EXPECT_EQ(host.engine().Find("Panel"), nullptr);
  EXPECT_EQ(host.engine().FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(host.engine().FindObjectOfType<Recorder>(true), nullptr);
}

TEST(EngineTime, FixedStepsFollowTheAccumulatedGameTime) {
  // A local type that hides the file's other Counter. It notes the deltaTime seen inside
  // FixedUpdate, which is the fixed step of 0.02 s and not the frame's 1/60 s.
  struct Counter : Component {
    int fixed = 0;
    float seenDt = 0;
    void FixedUpdate() override {
      ++fixed;
      seenDt = Time::deltaTime;
    }
  };
  Host host(1.0f / 60.0f);
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  host.Step(60);  // one second of game time: fifty steps of 0.02 s
  EXPECT_EQ(c->fixed, 50);
  EXPECT_FLOAT_EQ(c->seenDt, 0.02f);
  EXPECT_NEAR(Time::time, 1.0, 1e-4);

  // With the scale at 0 the game clock and the fixed steps stand still, while unscaled time gains
  // 30 / 60 = 0.5 s and reaches 1.5.
  Time::timeScale = 0;
  host.Step(30);
  EXPECT_EQ(c->fixed, 50);
  EXPECT_NEAR(Time::time, 1.0, 1e-4);
  EXPECT_NEAR(Time::unscaledTime, 1.5, 1e-4);

  Time::timeScale = 1;
  host.SetDt(2.0f);  // a long hitch only catches up a third of a second
  host.Step();
  // A third of a second holds 0.333 / 0.02 = 16.7 steps, of which the 16 whole ones run. Without
  // the cap, 2 s would ask for 100.
  EXPECT_EQ(c->fixed, 50 + 16);
}

TEST(EngineCalls, SendMessageReachesEveryListingComponent) {
  Journal j;
  Host host;
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Recorder>(j, "one");
  o->AddComponent<Recorder>(j, "two");
  o->SendMessage("Ping");
  EXPECT_EQ(j.Count("one.Ping") + j.Count("two.Ping"), 2);
  o->SendMessage("NoSuchMethod", SendMessageOptions::DontRequireReceiver);  // ignored
  o->SendMessage("NoSuchMethod");                                           // logged, ignored
  // Awake, OnEnable and one Ping from each of the two recorders make six; the unknown messages
  // added nothing.
  EXPECT_EQ(j.lines.size(), 6u);
}

TEST(EngineCalls, InvokeRunsAfterItsDelayAndCanBeCancelled) {
  Journal j;
  Host host(0.1f);
  auto* r = GameObject::Create("o")->AddComponent<Recorder>(j, "r");
  r->Invoke("Ping", 0);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  host.Step();
  EXPECT_EQ(j.Count("r.Ping"), 1);  // a zero delay runs on the next frame

  // Two frames give 0.2 s, too early for 0.25; the third gives 0.3 and the call runs.
  r->Invoke("Ping", 0.25f);
  host.Step(2);
  EXPECT_EQ(j.Count("r.Ping"), 1);
  host.Step();
  EXPECT_EQ(j.Count("r.Ping"), 2);

  r->Invoke("Ping", 0.1f);
  r->CancelInvoke("Ping");
  // Runs well past the 0.1 s delay, so a call that survived the cancel would show up in the count.
  host.Step(3);
  EXPECT_EQ(j.Count("r.Ping"), 2);

  r->Invoke("NotListed", 0);  // an unknown name is ignored
  host.Step();
}

TEST(EngineCalls, InvokeRepeatingKeepsGoingUntilCancelled) {
  Journal j;
  Host host(0.1f);
  auto* r = GameObject::Create("o")->AddComponent<Recorder>(j, "r");
  r->InvokeRepeating("Ping", 0.1f, 0.2f);
  // Six frames end at 0.6 s, between the third call at 0.5 and the next at 0.7, so small rounding
  // in the clock cannot change the count.
  host.Step(6);  // due at 0.1, 0.3, 0.5
  EXPECT_EQ(j.Count("r.Ping"), 3);
  // Without a name it cancels whatever this component has pending, the repeating call included.
  r->CancelInvoke();
  host.Step(5);
  EXPECT_EQ(j.Count("r.Ping"), 3);
}

}  // namespace
