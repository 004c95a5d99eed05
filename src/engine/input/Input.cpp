/*
 * Turns press and release calls into per-button state in file-wide arrays, which the getters read
 * without changing. A press or release sets an edge flag beside the held flag, and EndFrame clears
 * just the edges, so events are written first, the game reads them, and EndFrame comes last. Axes
 * are worked out on each read from the held keys plus two maps of written values. Named keys pass
 * through one shared bindings table and then take the same path as keys given directly.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace engine {

namespace {

struct ButtonState {
  bool held = false;
  bool down = false;  // pressed since the last EndFrame
  bool up = false;    // released since the last EndFrame
};

std::array<ButtonState, kKeyCount> keyStates{};
std::array<ButtonState, Input::kMouseButtons> mouseStates{};
// std::less<> lets find take a string_view, so a read builds no std::string. Written values
// survive EndFrame and last until they are overwritten or Reset clears them.
std::map<std::string, float, std::less<>> virtualAxes;
std::map<std::string, float, std::less<>> controllerAxes;

float Written(const std::map<std::string, float, std::less<>>& axes, std::string_view axis) {
  const auto it = axes.find(axis);
  return it == axes.end() ? 0.0f : it->second;
}

// Built on first use, so a call made during another file's static initialisation still finds a
// constructed table.
KeyBindings& Bindings() {
  static KeyBindings table;
  return table;
}

// Leaves `up` alone: a release and a new press within one frame end with held, down and up all
// true.
void Press(ButtonState& s) {
  if (s.held) return;
  s.held = true;
  s.down = true;
}

// The guard keeps a release with no press before it, such as one arriving after Reset, from
// showing as an up edge.
void Release(ButtonState& s) {
  if (!s.held) return;
  s.held = false;
  s.up = true;
}

// Null for a value outside 0..kKeyCount-1, such as Key::Count. Callers test for it, so such a key
// reads as not pressed and writing it does nothing.
ButtonState* KeyState(Key key) {
  const int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount ? &keyStates[static_cast<size_t>(i)] : nullptr;
}

ButtonState* MouseState(int button) {
  return button >= 0 && button < Input::kMouseButtons ? &mouseStates[static_cast<size_t>(button)]
                                                      : nullptr;
}

}  // namespace

// ---- Axes ----------------------------------------------------------------------------------

float Input::GetAxis(std::string_view axis) {
  float keys = 0;
  if (axis == "Horizontal") {
    // Opposite sides cancel: Right and A together give 1 - 1 = 0. Two keys for one side count
    // once, so Right and D give 1.
    keys = (GetKey(Key::Right) || GetKey(Key::D) ? 1.0f : 0.0f) -
           (GetKey(Key::Left) || GetKey(Key::A) ? 1.0f : 0.0f);
  } else if (axis == "Vertical") {
    keys = (GetKey(Key::Up) || GetKey(Key::W) ? 1.0f : 0.0f) -
           (GetKey(Key::Down) || GetKey(Key::S) ? 1.0f : 0.0f);
  }
  // Clamped after the sum, so the sources can offset each other: keys 1, virtual 0.5 and
  // controller -0.75 give 0.75, while keys 1 and virtual 0.5 give 1.
  return std::clamp(keys + Written(virtualAxes, axis) + Written(controllerAxes, axis), -1.0f, 1.0f);
}

void Input::SetControllerAxis(std::string_view axis, float value) {
  auto it = controllerAxes.find(axis);
  if (it == controllerAxes.end())
    controllerAxes.emplace(std::string(axis), value);
  else
    it->second = value;
}

void Input::SetVirtualAxis(std::string_view axis, float value) {
  auto it = virtualAxes.find(axis);
  if (it == virtualAxes.end())
    virtualAxes.emplace(std::string(axis), value);
  else
    it->second = value;
}

// ---- Buttons -------------------------------------------------------------------------------

bool Input::GetKey(Key key) { return KeyState(key) && KeyState(key)->held; }
bool Input::GetKeyDown(Key key) { return KeyState(key) && KeyState(key)->down; }
bool Input::GetKeyUp(Key key) { return KeyState(key) && KeyState(key)->up; }

void Input::PressKey(Key key) {
  if (ButtonState* s = KeyState(key)) Press(*s);
}

void Input::ReleaseKey(Key key) {
  if (ButtonState* s = KeyState(key)) Release(*s);
}

bool Input::PressKeyNamed(std::string_view name) {
  const auto key = Bindings().KeyFromName(name);
  if (key) PressKey(*key);
  return key.has_value();
}

bool Input::ReleaseKeyNamed(std::string_view name) {
  const auto key = Bindings().KeyFromName(name);
  if (key) ReleaseKey(*key);
  return key.has_value();
}

KeyBindings& Input::bindings() { return Bindings(); }

bool Input::GetMouseButton(int button) { return MouseState(button) && MouseState(button)->held; }
bool Input::GetMouseButtonDown(int button) {
  return MouseState(button) && MouseState(button)->down;
}
bool Input::GetMouseButtonUp(int button) { return MouseState(button) && MouseState(button)->up; }

void Input::PressMouseButton(int button, Vec2 position) {
  // Stored before the button is checked, so even a button number outside the range moves the
  // pointer.
  pointerPosition = position;
  if (ButtonState* s = MouseState(button)) Press(*s);
}

void Input::ReleaseMouseButton(int button, Vec2 position) {
  pointerPosition = position;
  if (ButtonState* s = MouseState(button)) Release(*s);
}

// ---- Frames --------------------------------------------------------------------------------

void Input::EndFrame() {
  // `held` stays, so a key kept down still reads as held next frame without another press.
  for (ButtonState& s : keyStates) s.down = s.up = false;
  for (ButtonState& s : mouseStates) s.down = s.up = false;
}

void Input::Reset() {
  // Overwrites the whole state, so buttons that were held become released without an up edge.
  keyStates = {};
  mouseStates = {};
  virtualAxes.clear();
  controllerAxes.clear();
  pointerPosition = {0, 0};
  Bindings().ResetToDefaults();
}

}  // namespace engine
