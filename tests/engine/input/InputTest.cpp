/*
 * Checks how key, controller, on-screen and mouse input turns into the axes, held states and edges
 * that game code reads. Input is static and shared, so the fixture resets it around each test.
 * Presses and releases take effect at once on key states, but a key's pull on a smoothed axis
 * grows only through Advance, and edges stay until EndFrame. The binding tests cover the step
 * before that, where a platform key name is looked up to find the key it stands for.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input/Input.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

// An axis is the keys' share plus the on-screen value, clamped to -1 to 1. Left with 0.25 on
// screen gives -1 + 0.25 = -0.75 horizontally, and 0.25 vertically, where no key is held.
TEST_F(InputTest, AxesCombineKeysAndOnScreenValuesWithinOneEitherWay) {
  struct Case {
    std::vector<Key> held;
    // Written to both axes, so each case also shows the value on an axis its keys may not touch.
    float onScreen;
    float horizontal;
    float vertical;
  };
  const std::vector<Case> cases = {
      {{}, 0, 0, 0},
      {{Key::Right}, 0, 1, 0},
      {{Key::A}, 0, -1, 0},
      {{Key::Left, Key::D}, 0, 0, 0},   // opposite keys cancel
      {{Key::Right, Key::D}, 0, 1, 0},  // arrow and letter together are still one
      {{Key::W, Key::Down}, 0, 0, 0},
      {{Key::Up}, 0.5f, 0.5f, 1},  // vertical clamps
      {{}, 0.4f, 0.4f, 0.4f},
      {{Key::Right}, 0.6f, 1, 0.6f},  // 1.6 clamps to 1
      {{Key::Left}, -0.7f, -1, -0.7f},
      {{Key::Left}, 0.25f, -0.75f, 0.25f},
      {{}, -3, -1, -1},
  };
  for (const Case& c : cases) {
    // Keys stay held until released, so without this the keys of one case would add to the next.
    Input::Reset();
    for (Key k : c.held) Input::PressKey(k);
    Input::SetVirtualAxis("Horizontal", c.onScreen);
    Input::SetVirtualAxis("Vertical", c.onScreen);
    // At 3 a second a full push takes a third of a second, so one second is ample.
    Input::Advance(1);  // the keys' ramp has come all the way
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << "case onScreen=" << c.onScreen;
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical) << "case onScreen=" << c.onScreen;
  }
}

// Held keys and a controller move the axis at 3 a second out and back, and a reversal starts
// from the middle; the on-screen value is not ramped.
TEST_F(InputTest, KeysAndControllerRampTheAxisThreeASecondAndSnapToTheMiddleOnReversal) {
  // One stretch of time. Nothing is reset between steps: keys stay down until a later step
  // releases them, and each step starts from the value the last one reached, so their order
  // matters.
  struct Step {
    std::vector<Key> press, release;
    float controller;  // the controller's horizontal value from this step on
    float seconds;
    float horizontal;
  };
  // Each change is 3 times the seconds: 0.1 s gives 0.3, and 0.2 s more gives 0.9. Letting go of
  // Left for 0.5 s would carry -0.3 by 1.5, but the return stops at 0. In the last step the stick
  // goes from 0.5 to -1, so the axis drops to 0 first and then reaches -0.3.
  const std::vector<Step> steps = {
      {{Key::Right}, {}, 0, 0.1f, 0.3f},
      {{}, {}, 0, 0.2f, 0.9f},
      {{}, {}, 0, 0.1f, 1},               // never past full
      {{}, {Key::Right}, 0, 0.1f, 0.7f},  // let go: back at the same rate
      {{Key::Left}, {}, 0, 0.1f, -0.3f},  // reversed: from 0, not from 0.7
      {{}, {Key::Left}, 0, 0.5f, 0},
      {{}, {}, 0.5f, 0.1f, 0.3f},  // a half-pushed stick comes to its half
      {{}, {}, 0.5f, 0.5f, 0.5f},
      {{}, {}, -1, 0.1f, -0.3f},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    for (Key k : s.press) Input::PressKey(k);
    for (Key k : s.release) Input::ReleaseKey(k);
    Input::SetControllerAxis("Horizontal", s.controller);
    Input::Advance(s.seconds);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), s.horizontal, 1e-5f) << "step " << i;
  }
  // No Advance follows, so the key's share of the smoothed axis is still 0 and only the on-screen
  // -0.5 shows.
  Input::PressKey(Key::Up);
  Input::SetVirtualAxis("Vertical", -0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.5f)
      << "the screen's pedal at once, the key not yet";
  // The raw axis skips the ramp and counts the key in full: 1 - 0.5 = 0.5.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.5f);
}

// No key drives an axis of this name. It reads 0 until written, and a written 2 is still clamped
// to 1.
TEST_F(InputTest, UnknownAxisGivesOnlyTheWrittenValue) {
  Input::PressKey(Key::Right);
  EXPECT_EQ(Input::GetAxis("Steer"), 0);
  Input::SetVirtualAxis("Steer", 2);
  EXPECT_EQ(Input::GetAxis("Steer"), 1);
}

// EndFrame clears the edges but not the hold. A press of a key already down makes no new edge, so
// auto-repeat cannot trigger an action twice.
TEST_F(InputTest, KeyEdgesLastUntilTheEndOfTheFrame) {
  Input::PressKey(Key::Escape);
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
  Input::EndFrame();
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));

  Input::PressKey(Key::Escape);  // auto-repeat of a held key
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));

  Input::ReleaseKey(Key::Escape);
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  Input::EndFrame();
  EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
}

// Down and up are remembered apart from the held state, so a tap too short to span a frame is
// still seen.
TEST_F(InputTest, TapWithinOneFrameShowsBothEdgesButNoHold) {
  Input::PressKey(Key::Space);
  Input::ReleaseKey(Key::Space);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::Space));
}

// Press and release both carry a position and move the pointer there, so a click needs no separate
// move before it.
TEST_F(InputTest, MouseButtonsHaveEdgesAndMoveThePointer) {
  Input::PressMouseButton(0, {10, 20});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::pointerPosition, Vec2(10, 20));
  Input::EndFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  Input::ReleaseMouseButton(0, {30, 40});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::pointerPosition, Vec2(30, 40));
  EXPECT_FALSE(Input::GetMouseButton(7));  // out of range reads as released
}

// Names are those the platform reports, not the names in Key: Enter answers to Return, and the
// name Enter finds nothing. Escape has two names, and a lower-case a finds the letter key.
TEST_F(InputTest, DefaultBindingsUsePlatformKeyNames) {
  const KeyBindings b;
  struct Case {
    const char* name;
    std::optional<Key> key;
  };
  for (const Case& c : std::vector<Case>{{"Escape", Key::Escape},
                                         {"AC Back", Key::Escape},
                                         {"Return", Key::Enter},
                                         {"a", Key::A},
                                         {"Left", Key::Left},
                                         {"Left Shift", Key::LeftShift},
                                         {"7", Key::Alpha7},
                                         {"F11", Key::F11},
                                         {"Enter", std::nullopt},
                                         {"", std::nullopt}})
    EXPECT_EQ(b.KeyFromName(c.name), c.key) << c.name;
  EXPECT_EQ(b.NameOf(Key::L), "L");
  EXPECT_EQ(b.NameOf(Key::Enter), "Return");
}

// A name leads to one key at most, so giving Q to Escape takes it from the Q key, whose name
// becomes empty. An empty name is refused.
TEST_F(InputTest, RebindingMovesANameToOneKeyOnly) {
  KeyBindings b;
  EXPECT_TRUE(b.Rebind(Key::Escape, "Q"));
  EXPECT_EQ(b.KeyFromName("Q"), Key::Escape);
  EXPECT_EQ(b.KeyFromName("Escape"), std::nullopt);  // the old names are gone
  EXPECT_EQ(b.KeyFromName("AC Back"), std::nullopt);
  EXPECT_EQ(b.NameOf(Key::Q), "");  // Q lost its key
  EXPECT_FALSE(b.Rebind(Key::A, ""));
  b.ResetToDefaults();
  EXPECT_EQ(b.KeyFromName("Q"), Key::Q);
}

// The result tells whether the name is bound to a key. B now leads to Space, so the hold and the
// release edge appear on Space.
TEST_F(InputTest, NamedPressesGoThroughTheBindings) {
  Input::bindings().Rebind(Key::Space, "B");
  EXPECT_TRUE(Input::PressKeyNamed("B"));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_FALSE(Input::PressKeyNamed("Menu"));
  EXPECT_TRUE(Input::ReleaseKeyNamed("B"));
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
}

}  // namespace
