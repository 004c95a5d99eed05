// SDL's events as the player makes them, through the event pump into the game.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiScene.h"
#include "engine/window/EventPump.h"
#include "engine/window/ObjectPicker.h"

using namespace engine;
using namespace uitest;

namespace {

// The event starts zeroed, which leaves `which` at 0, so it does not count as a mouse event made
// from touch unless a test sets SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, Vec2 at, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = static_cast<Sint32>(at.x);
  e.button.y = static_cast<Sint32>(at.y);
  return e;
}

// SDL reports touches as fractions of the window, so the pixel is divided by the screen size. On a
// 1280 x 720 screen, At(100, 100) is pixel (100, 620) and becomes about (0.078, 0.861).
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, Vec2 at) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = at.x / static_cast<float>(Screen::width);
  e.tfinger.y = at.y / static_cast<float>(Screen::height);
  return e;
}

// Only the scancode is filled in and the key symbol stays 0, so the pump has to work from the
// physical key.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// Records what the engine delivers to a component: a count of mouse presses, and the focus changes
// in their order.
class Counter : public Component {
 public:
  int mouseDowns = 0;
  std::vector<bool> focus;
  void OnMouseDown() override { ++mouseDowns; }
  void OnApplicationFocus(bool f) override { focus.push_back(f); }
};

class EventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::Reset(); }
  // The raycast function is static and captures a test's locals by reference. Those are gone once
  // the test body returns, so it must not stay set for the next test.
  void TearDown() override { ObjectPicker::SetRaycast(nullptr); }
  void Send(const SDL_Event& e) { pump.Handle(e, host.engine()); }
  // Takes a canvas point with y up and lets At() flip it. Both events go out with no frame between
  // them, so a click has to be complete without a Step.
  void Click(Vec2 canvasPoint) {
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, At(canvasPoint.x, canvasPoint.y)));
    Send(MouseButton(SDL_MOUSEBUTTONUP, At(canvasPoint.x, canvasPoint.y)));
  }
  // The listener keeps a reference to the caller's counter, which must outlive any click on the
  // button.
  Button* MakeButton(const std::string& name, GameObject* parent, Rect r, int& clicks) {
    Button* b = MakeImage(name, parent, r.x, r.y, r.width, r.height)->AddComponent<Button>();
    b->onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }

  Host host;
  // There is no window behind the pump; events are handed straight to Handle.
  EventPump pump{nullptr};
};

TEST_F(EventPumpTest, ClickReachesOnlyTheTopmostButton) {
  GameObject* canvas = MakeCanvas("Canvas");
  int under = 0, over = 0;
  MakeButton("Under", canvas, {100, 100, 300, 300}, under);
  MakeButton("Over", canvas, {200, 200, 300, 300}, over);
  // Under covers 100 to 400 on both axes and Over 200 to 500, so (250, 250) lies in both and (150,
  // 150) in Under alone. The later sibling is the one on top.
  Click({250, 250});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  Click({150, 150});
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);
}

TEST_F(EventPumpTest, DisabledButtonIgnoresClicksAndShieldsWhatIsBehind) {
  GameObject* canvas = MakeCanvas("Canvas");
  int under = 0, over = 0;
  MakeButton("Under", canvas, {100, 100, 300, 300}, under);
  // A button that is not interactable is still hit by the pointer; it takes the press without
  // acting on it, so nothing reaches the button behind.
  MakeButton("Over", canvas, {200, 200, 300, 300}, over)->SetInteractable(false);
  Click({250, 250});
  EXPECT_EQ(over, 0);
  EXPECT_EQ(under, 0);
}

TEST_F(EventPumpTest, RightButtonAndTouchGeneratedMouseEventsDoNotClick) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  MakeButton("Play", canvas, {100, 100, 300, 300}, clicks);
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, At(200, 200), SDL_BUTTON_RIGHT));
  Send(MouseButton(SDL_MOUSEBUTTONUP, At(200, 200), SDL_BUTTON_RIGHT));
  // The right button is still recorded, as button 1, though it clicks nothing in the UI.
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  SDL_Event fromTouch = MouseButton(SDL_MOUSEBUTTONDOWN, At(200, 200));
  fromTouch.button.which = SDL_TOUCH_MOUSEID;  // the finger events carry the touch
  Send(fromTouch);
  fromTouch.type = SDL_MOUSEBUTTONUP;
  Send(fromTouch);
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventPumpTest, EachFingerPressesItsOwnControl) {
  GameObject* canvas = MakeCanvas("Canvas");
  int wheel = 0, pedal = 0;
  MakeButton("Wheel", canvas, {0, 0, 300, 300}, wheel);
  MakeButton("Pedal", canvas, {900, 0, 300, 300}, pedal);
  Send(FingerEvent(SDL_FINGERDOWN, 11, At(100, 100)));
  Send(FingerEvent(SDL_FINGERDOWN, 22, At(1000, 100)));
  // Fingers also drive mouse button 0, which stays down until the last one lifts: releasing finger
  // 22 clicks the pedal but leaves the button held by finger 11.
  EXPECT_TRUE(Input::GetMouseButton(0)) << "a finger is down";
  Send(FingerEvent(SDL_FINGERUP, 22, At(1000, 100)));
  EXPECT_EQ(pedal, 1);
  EXPECT_EQ(wheel, 0) << "the first finger is still down";
  EXPECT_TRUE(Input::GetMouseButton(0));
  Send(FingerEvent(SDL_FINGERUP, 11, At(100, 100)));
  EXPECT_EQ(wheel, 1);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(EventPumpTest, KeysGoThroughTheBindingTableByScancodeName) {
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A));
  EXPECT_TRUE(Input::GetKey(Key::A));
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1);
  Send(KeyEvent(SDL_KEYUP, SDL_SCANCODE_A));
  EXPECT_FALSE(Input::GetKey(Key::A));

  // From here the physical H key reports as Key::L, so game code keeps asking for the same key
  // after a rebind.
  Input::bindings().Rebind(Key::L, "H");  // headlights moved to H
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_H));
  EXPECT_TRUE(Input::GetKey(Key::L));
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
}

TEST_F(EventPumpTest, HeldKeyRepeatsAreNotNewPresses) {
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_L));
  // Without this frame the first press would still show in GetKeyDown, and the check below could
  // not tell a repeat from it.
  host.Step();  // the down edge is over
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_L, /*repeat=*/true));
  EXPECT_FALSE(Input::GetKeyDown(Key::L));
  EXPECT_TRUE(Input::GetKey(Key::L));
}

TEST_F(EventPumpTest, FocusReachesComponentsAndLosingItLetsKeysGo) {
  Counter* c = GameObject::Create("Social")->AddComponent<Counter>();
  host.Step();  // started
  // No key-up follows: a window without focus may not hear the release, so losing focus has to let
  // the key go by itself.
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP));
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(e);
  EXPECT_FALSE(Input::GetKey(Key::Up));
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Send(e);
  EXPECT_EQ(c->focus, (std::vector<bool>{false, true}));
}

TEST_F(EventPumpTest, ClosingTheWindowAsksToQuit) {
  EXPECT_FALSE(pump.quitRequested());
  SDL_Event e{};
  e.type = SDL_QUIT;
  Send(e);
  EXPECT_TRUE(pump.quitRequested());
}

TEST_F(EventPumpTest, PressNotTakenByTheUiClicksTheObjectTheRayHits) {
  Camera* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->gameObject()->SetTag("MainCamera");
  Counter* target = GameObject::Create("Cone")->AddComponent<Counter>();
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  // The button spans x 0 to 200 and y 600 to 720. The middle of the screen at (640, 360) misses
  // it, while (100, 650) is inside.
  MakeButton("Pause", canvas, {0, 600, 200, 120}, clicks);
  std::vector<Ray> rays;
  // The stub answers every ray with the target, so whether the target hears a press depends on a
  // ray being cast at all, not on geometry.
  ObjectPicker::SetRaycast([&](const Ray& r, float) {
    rays.push_back(r);
    return target->gameObject();
  });
  host.Step();
  Click({640, 360});
  // One click is a press and a release but casts a single ray.
  ASSERT_EQ(rays.size(), 1u);
  EXPECT_NEAR(rays[0].direction.z, 1, 1e-4f) << "through the middle of the view";
  EXPECT_EQ(target->mouseDowns, 1);
  Click({100, 650});  // on the button
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(target->mouseDowns, 1) << "the UI took that press";
}

TEST_F(EventPumpTest, ControllerSticksTriggersAndButtons) {
  auto axis = [&](Uint8 which, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = which;
    e.caxis.value = value;
    Send(e);
  };
  axis(SDL_CONTROLLER_AXIS_LEFTX, -32767);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1);
  // 3000 of 32767 is about 0.09 of full travel. It has to read as exactly 0, and it also replaces
  // the full deflection sent before.
  axis(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1);
  // The right trigger adds 1 to the axis and the left takes 1 away, so both together give 0. The
  // virtual axis is then summed on top: 1 - 1 + 0.5 = 0.5.
  axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0) << "both pedals";
  Input::SetVirtualAxis("Vertical", 0.5f);  // an on-screen pedal adds, it does not cancel
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.5f);

  SDL_Event b{};
  b.type = SDL_CONTROLLERBUTTONDOWN;
  b.cbutton.button = SDL_CONTROLLER_BUTTON_START;
  Send(b);
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "Start pauses like the back key";
  // The same event is reused with another button and no release in between, so Start is still held
  // when B arrives.
  b.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  Send(b);
  EXPECT_TRUE(Input::GetKey(Key::Alpha2)) << "B picks reverse";
}

}  // namespace
