/*
 * Sends presses, moves and releases straight to the EventSystem and checks which element hears
 * them. Points are given in canvas pixels and turned by At() into screen pixels, so a drag delta
 * in the log has y pointing down. Two kinds of witness show the result: click counters wired to
 * buttons, and a shared log in which Probe components write their events in order. A press is
 * hit-tested from the topmost graphic down, then climbs from the element hit to the nearest
 * handler, which keeps that pointer until its release.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace uitest;

namespace {

class EventSystemTest : public ::testing::Test {
 protected:
  // Screen holds static state shared between tests, and At() flips y with a fixed height of 720,
  // so every test starts from the reset size.
  void SetUp() override { Screen::Reset(); }

  EventSystem& events() { return host.engine().Get<EventSystem>(); }
  void Click(Vec2 at) {
    events().PointerDown(At(at.x, at.y));
    events().PointerUp(At(at.x, at.y));
  }
  // A button with an image; counts its clicks in `clicks`.
  Button* MakeButton(const std::string& name, GameObject* parent, Rect r, int& clicks) {
    // The Image is what the pointer hits; the Button only handles what reaches it.
    Button* b = MakeImage(name, parent, r.x, r.y, r.width, r.height)->AddComponent<Button>();
    // The listener keeps a reference to the counter, so the counter must still exist whenever the
    // button can be clicked.
    b->onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }

  Host host;
  std::vector<std::string> log;
};

TEST_F(EventSystemTest, LaterSiblingIsOnTop) {
  GameObject* canvas = MakeCanvas("Canvas");
  int under = 0, over = 0;
  MakeButton("Under", canvas, {100, 100, 200, 200}, under);
  MakeButton("Over", canvas, {200, 200, 200, 200}, over);
  // Under spans 100 to 300 and Over 200 to 400 on both axes, so 250 lies in both while 150 below
  // lies in Under alone.
  Click({250, 250});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  Click({150, 150});
  EXPECT_EQ(under, 1);
}

TEST_F(EventSystemTest, HigherSortingOrderWinsThenTheLaterCanvas) {
  struct Case {
    int firstOrder, secondOrder;
    int firstClicks, secondClicks;
  };
  // Order 5 beats 0 even for the canvas made first; with 2 against 2 the tie goes to the canvas
  // made second.
  for (const Case& c : std::vector<Case>{{5, 0, 1, 0}, {0, 5, 0, 1}, {2, 2, 0, 1}}) {
    // A new Host per case keeps the canvases of earlier cases from taking the press. Create() is
    // given no host, so the test relies on new objects landing in the newest one, and asks that
    // one for its EventSystem instead of calling events().
    Host fresh;
    int first = 0, second = 0;
    MakeButton("First", MakeCanvas("A", c.firstOrder), {0, 0, 500, 500}, first);
    MakeButton("Second", MakeCanvas("B", c.secondOrder), {0, 0, 500, 500}, second);
    EventSystem& es = fresh.engine().Get<EventSystem>();
    es.PointerDown(At(10, 10));
    es.PointerUp(At(10, 10));
    EXPECT_EQ(first, c.firstClicks) << c.firstOrder << " vs " << c.secondOrder;
    EXPECT_EQ(second, c.secondClicks) << c.firstOrder << " vs " << c.secondOrder;
  }
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedElement) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* a = MakeImage("A", canvas, 100, 100, 200, 100);
  a->AddComponent<Probe>(log);
  MakeImage("Label", a, 0, 0, 50, 50)->AddComponent<Text>();  // a child graphic of A

  // No move is sent, yet the jump to the release point is itself reported as a drag before Up. It
  // runs 550 right and 350 up, and up is negative on the screen. Click is missing because the
  // release is not over A.
  events().PointerDown(At(150, 150));
  events().PointerUp(At(700, 500));  // released elsewhere
  EXPECT_EQ(log, (std::vector<std::string>{"A.Down", "A.BeginDrag", "A.Drag(550,-350)", "A.Up",
                                           "A.EndDrag"}));

  log.clear();
  // Press and release hit different graphics, but both lead to A as the handler, so the click
  // counts. A drag of 140 pixels does not cancel it; Click comes between Up and EndDrag.
  events().PointerDown(At(110, 110));  // on the label
  events().PointerUp(At(250, 110));    // on A's own image
  EXPECT_EQ(log, (std::vector<std::string>{"A.Down", "A.BeginDrag", "A.Drag(140,0)", "A.Up",
                                           "A.Click", "A.EndDrag"}));
}

TEST_F(EventSystemTest, DragGoesToThePressTargetWhereverThePointerGoes) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeImage("Wheel", canvas, 100, 100, 200, 200)->AddComponent<Probe>(log);
  MakeImage("Other", canvas, 800, 100, 200, 200)->AddComponent<Probe>(log);

  events().PointerDown(At(200, 200));
  events().PointerMove(At(205, 200));  // inside the drag threshold
  // The first Drag reports 25, the step from 205, and not the 30 pixels since the press: the delta
  // is measured from the previous pointer position even when that move was swallowed by the
  // threshold.
  events().PointerMove(At(230, 200));
  events().PointerMove(At(900, 150));  // over Other
  EXPECT_EQ(events().pressTarget(), canvas->transform().Find("Wheel")->gameObject());
  // Releasing where the last move ended adds no further Drag. There is no Click, since the pointer
  // is over Other, and Other itself hears nothing during the whole gesture.
  events().PointerUp(At(900, 150));
  EXPECT_EQ(log, (std::vector<std::string>{"Wheel.Down", "Wheel.BeginDrag", "Wheel.Drag(25,0)",
                                           "Wheel.Drag(670,50)", "Wheel.Up", "Wheel.EndDrag"}));
  EXPECT_EQ(events().pressTarget(), nullptr);
}

TEST_F(EventSystemTest, EachPointerKeepsItsOwnPress) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeImage("Gas", canvas, 1000, 0, 200, 200)->AddComponent<Probe>(log);
  MakeImage("Wheel", canvas, 0, 0, 300, 300)->AddComponent<Probe>(log);
  // The second argument is the pointer id. The presses overlap and end in the opposite order, so a
  // single shared press would lose Gas when Wheel goes down.
  events().PointerDown(At(1100, 100), 1);
  events().PointerDown(At(150, 150), 2);
  events().PointerUp(At(150, 150), 2);
  events().PointerUp(At(1100, 100), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"Gas.Down", "Wheel.Down", "Wheel.Up", "Wheel.Click",
                                           "Gas.Up", "Gas.Click"}));
}

TEST_F(EventSystemTest, NonInteractableButtonSwallowsThePressWithoutClicking) {
  GameObject* canvas = MakeCanvas("Canvas");
  int behind = 0, locked = 0;
  MakeButton("Behind", canvas, {0, 0, 400, 400}, behind);
  Button* b = MakeButton("Locked", canvas, {100, 100, 100, 100}, locked);
  b->SetInteractable(false);
  // The point lies in both buttons. A locked button still counts as the top hit, so the press
  // stops there and Behind stays at 0.
  Click({150, 150});
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(b->state(), SelectionState::Disabled);
  b->SetInteractable(true);
  Click({150, 150});
  EXPECT_EQ(locked, 1);
}

TEST_F(EventSystemTest, ElementsThatCannotTakeThePointerAreSeenThrough) {
  struct Case {
    const char* what;
    std::function<void(GameObject* top)> spoil;
  };
  // Each entry disables Top in one way only, acting on the object itself, its holder or its
  // canvas. All of them must make the pointer pass through, unlike a button that is merely not
  // interactable.
  const std::vector<Case> cases = {
      {"inactive", [](GameObject* top) { top->SetActive(false); }},
      {"inactive parent", [](GameObject* top) { top->parent()->SetActive(false); }},
      {"image disabled", [](GameObject* top) { top->GetComponent<Image>()->SetEnabled(false); }},
      {"not a raycast target",
       [](GameObject* top) { top->GetComponent<Image>()->raycastTarget = false; }},
      {"scaled to nothing",
       [](GameObject* top) {
         top->transform().SetLocalScale({0, 0, 1});
       }},
      {"canvas disabled", [](GameObject* top) { Canvas::RootCanvasOf(top)->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    Host fresh;
    int below = 0, above = 0;
    MakeButton("Below", MakeCanvas("Back"), {0, 0, 400, 400}, below);
    GameObject* front = MakeCanvas("Front", 1);
    GameObject* holder = GameObject::Create("Holder", front);
    // Holder fills the canvas, so Top's rectangle inside it can be read as canvas coordinates, and
    // 150, 150 falls in its middle.
    RectTransform::Ensure(*holder).Stretch();
    Button* top = MakeButton("Top", holder, {100, 100, 100, 100}, above);
    c.spoil(top->gameObject());
    EventSystem& es = fresh.engine().Get<EventSystem>();
    es.PointerDown(At(150, 150));
    es.PointerUp(At(150, 150));
    EXPECT_EQ(above, 0) << c.what;
    // Checking Below as well proves that the press went on to the canvas behind and was not simply
    // dropped.
    EXPECT_EQ(below, 1) << c.what;
  }
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAbove) {
  GameObject* canvas = MakeCanvas("Canvas");
  int outer = 0;
  GameObject* card = MakeButton("Card", canvas, {0, 0, 600, 600}, outer)->gameObject();
  GameObject* label = MakeImage("Label", card, 10, 10, 100, 40);
  // With its image off, Text is the only graphic the label has left for the pointer to hit.
  label->GetComponent<Image>()->SetEnabled(false);
  label->AddComponent<Text>()->SetText("PLAY");
  Click({20, 20});
  EXPECT_EQ(outer, 1);  // the label has no handler: the card's button takes it

  GameObject* slot = MakeImage("Slot", card, 300, 300, 200, 200);
  int slotClicks = 0;
  slot->AddComponent<EventTrigger>()->AddListener(EventTriggerType::PointerClick,
                                                  [&](const PointerEventData&) { ++slotClicks; });
  MakeImage("Icon", slot, 10, 10, 50, 50);
  // Slot starts at 300 and Icon at 10 inside it, so Icon covers 310 to 360. It has no handler, and
  // the search climbs to Slot and stops before Card.
  Click({320, 320});  // on the icon inside the slot
  EXPECT_EQ(slotClicks, 1);
  EXPECT_EQ(outer, 1);  // the first handler ends the search
}

TEST_F(EventSystemTest, PressedObjectThatIsDeactivatedLosesThePress) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* pedal = MakeImage("Pedal", canvas, 0, 0, 100, 100);
  pedal->AddComponent<Probe>(log);
  events().PointerDown(At(50, 50));
  // Switching off an ancestor is enough to end the press. Switching it on again does not bring the
  // press back, so the later move and release add no Drag, Up or Click to the log.
  canvas->SetActive(false);
  EXPECT_EQ(events().pressTarget(), nullptr);
  canvas->SetActive(true);
  events().PointerMove(At(300, 50));
  events().PointerUp(At(50, 50));
  EXPECT_EQ(log, (std::vector<std::string>{"Pedal.Down"}));
}

TEST_F(EventSystemTest, PointerIsOverUIOnlyOverRaycastTargets) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeImage("Panel", canvas, 0, 0, 100, 100);
  MakeImage("Hint", canvas, 500, 0, 100, 100)->GetComponent<Image>()->raycastTarget = false;
  EXPECT_TRUE(events().IsPointerOverUI(At(50, 50)));
  EXPECT_FALSE(events().IsPointerOverUI(At(550, 50)));
  EXPECT_FALSE(events().IsPointerOverUI(At(900, 600)));
}

TEST_F(EventSystemTest, ButtonShowsItsPressedState) {
  int clicks = 0;
  Button* b = MakeButton("B", MakeCanvas("Canvas"), {0, 0, 100, 100}, clicks);
  events().PointerDown(At(50, 50));
  // The state and its tint change within PointerDown itself; no host step is needed in between.
  EXPECT_EQ(b->state(), SelectionState::Pressed);
  EXPECT_EQ(b->tintColor(), b->colors().pressedColor);
  events().PointerUp(At(50, 50));
  EXPECT_EQ(b->state(), SelectionState::Normal);
}

TEST_F(EventSystemTest, PressingAndDraggingASliderSetsItsValue) {
  GameObject* canvas = MakeCanvas("Canvas");
  Slider* s = MakeImage("Volume", canvas, 100, 100, 200, 20)->AddComponent<Slider>();
  s->maxValue = 10;
  std::vector<float> heard;
  s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  // With no threshold the first move already counts as a drag.
  events().dragThreshold = 0;
  // The slider runs from x 100 to 300 for values 0 to 10: x 150 gives 50 / 200 * 10 = 2.5, x 250
  // gives 7.5, and x 900 is held at the end, 10.
  events().PointerDown(At(150, 110));
  EXPECT_FLOAT_EQ(s->value(), 2.5f);
  events().PointerMove(At(250, 300));  // off the slider: only the position along it counts
  EXPECT_FLOAT_EQ(s->value(), 7.5f);
  events().PointerMove(At(900, 110));
  EXPECT_FLOAT_EQ(s->value(), 10);
  events().PointerUp(At(900, 110));
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10}));

  s->SetInteractable(false);
  // This press at the left end would set 0 if the slider still listened.
  events().PointerDown(At(100, 110));
  EXPECT_FLOAT_EQ(s->value(), 10);
}

}  // namespace
