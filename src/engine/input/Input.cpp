/*
 * Holds the state of keys, mouse buttons and axes in tables shared by the whole program. A press
 * sets the held flag and a down edge, a release sets an up edge, and EndFrame clears the edges but
 * not the holds. Named presses pass through the menu meaning, the bindings and the capture
 * function before they reach PressKey. For the axes, Advance ramps what the keys and controller
 * ask, and GetAxis adds the virtual value on top.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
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
std::map<std::string, float, std::less<>> virtualAxes;
std::map<std::string, float, std::less<>> controllerAxes;

float Written(const std::map<std::string, float, std::less<>>& axes, std::string_view axis) {
  const auto it = axes.find(axis);
  return it == axes.end() ? 0.0f : it->second;
}

// The keys' and the controller's part of the two driving axes, as ramped so far.
struct Ramp {
  const char* axis;
  float value = 0;
};
std::array<Ramp, 2> ramps{{{"Horizontal"}, {"Vertical"}}};

// Null for a name other than the two driving axes; GetAxis then reads the unramped value.
Ramp* RampOf(std::string_view axis) {
  for (Ramp& r : ramps)
    if (axis == r.axis) return &r;
  return nullptr;
}

// From 0 toward 1, a step of 0.1 seconds gives 0.3. From 0.6 toward -1, the value drops to 0 first
// and ends at -0.3. Letting go makes the target 0, so the product is 0 and the value glides back
// without that drop.
float Toward(float value, float target, float seconds) {
  if (value * target < 0) value = 0;  // reversing starts from the middle
  const bool out = std::abs(target) > std::abs(value);
  const float step = (out ? Input::kAxisSensitivity : Input::kAxisGravity) * seconds;
  // Stops on the target when it is within one step, so the value does not swing around it.
  if (std::abs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

bool menuFocused = false;
Input::KeyCapture keyCapture;
// What each held physical key pressed, so its release lets go of the same key.
std::map<std::string, Key, std::less<>> pressedByName;

std::optional<Key> MenuMeaning(std::string_view name) {
  if (!menuFocused || KeyBindings::DeviceOf(name) != InputDevice::Pad) return std::nullopt;
  // Drops the four characters of "Pad ", which DeviceOf has just found at the start of the name.
  const std::string_view button = name.substr(4);
  if (button == "A" || button == "a") return Key::Enter;
  if (button == "B" || button == "b") return Key::Escape;
  return std::nullopt;
}

KeyBindings& Bindings() {
  static KeyBindings table;
  return table;
}

// A repeated press of a held key leaves here, so it gives no second down edge.
void Press(ButtonState& s) {
  if (s.held) return;
  s.held = true;
  s.down = true;
}

// Without a press before it, a release gives no up edge.
void Release(ButtonState& s) {
  if (!s.held) return;
  s.held = false;
  s.up = true;
}

// Null for Key::Count and for values outside the enum's range, so callers test the pointer before
// use.
ButtonState* KeyState(Key key) {
  const int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount ? &keyStates[static_cast<size_t>(i)] : nullptr;
}

ButtonState* MouseState(int button) {
  return button >= 0 && button < Input::kMouseButtons ? &mouseStates[static_cast<size_t>(button)]
                                                      : nullptr;
}

// ---- Axes ----------------------------------------------------------------------------------

// What the keys and the controller ask of an axis, before the ramp.
float KeysAndController(std::string_view axis) {
  // Opposite keys cancel out, and two keys for the same direction count once: Right and D together
  // still give 1.
  float keys = 0;
  if (axis == "Horizontal") {
    keys = (Input::GetKey(Key::Right) || Input::GetKey(Key::D) ? 1.0f : 0.0f) -
           (Input::GetKey(Key::Left) || Input::GetKey(Key::A) ? 1.0f : 0.0f);
  } else if (axis == "Vertical") {
    keys = (Input::GetKey(Key::Up) || Input::GetKey(Key::W) ? 1.0f : 0.0f) -
           (Input::GetKey(Key::Down) || Input::GetKey(Key::S) ? 1.0f : 0.0f);
  }
  // The sum is limited, so a held key and a full stick the same way give 1, not 2.
  return std::clamp(keys + Written(controllerAxes, axis), -1.0f, 1.0f);
}

}  // namespace

float Input::GetAxis(std::string_view axis) {
  const Ramp* r = RampOf(axis);
  const float held = r ? r->value : KeysAndController(axis);
  return std::clamp(held + Written(virtualAxes, axis), -1.0f, 1.0f);
}

float Input::GetAxisRaw(std::string_view axis) {
  return std::clamp(KeysAndController(axis) + Written(virtualAxes, axis), -1.0f, 1.0f);
}

void Input::Advance(float seconds) {
  // A negative time counts as 0 and leaves the ramp in place, unless the direction has reversed or
  // the target is already met.
  for (Ramp& r : ramps)
    r.value = Toward(r.value, KeysAndController(r.axis), std::max(seconds, 0.0f));
}

void Input::SetControllerAxis(std::string_view axis, float value) {
  // The map compares string views directly, so a string is built only the first time a name is
  // written.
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
void Input::ConsumeKeyDown(Key key) {
  if (ButtonState* s = KeyState(key)) s->down = false;
}

void Input::PressKey(Key key) {
  if (ButtonState* s = KeyState(key)) Press(*s);
}

void Input::ReleaseKey(Key key) {
  if (ButtonState* s = KeyState(key)) Release(*s);
}

bool Input::PressKeyNamed(std::string_view name) {
  // The menu meaning goes before the bindings: by default "Pad A" is Alpha1, but Enter while a
  // menu has the focus.
  std::optional<Key> key = MenuMeaning(name);
  if (!key) key = Bindings().KeyFromName(name);
  if (keyCapture) {
    // The page may end the capture inside the call: keep the function alive until it returns.
    const KeyCapture capture = keyCapture;
    // A captured press returns before it is stored, so the game sees no key go down. Names with no
    // binding are offered too, with an empty key.
    if (capture(name, key)) return true;
  }
  if (!key) return false;
  PressKey(*key);
  // Remembered by physical name, because the bindings or the menu focus may change before the
  // release.
  pressedByName.insert_or_assign(std::string(name), *key);
  return true;
}

bool Input::ReleaseKeyNamed(std::string_view name) {
  std::optional<Key> key;
  // If "Pad A" pressed Enter and the menu has closed since, this releases Enter, not the key "Pad
  // A" is bound to now.
  if (auto it = pressedByName.find(name); it != pressedByName.end()) {
    key = it->second;
    pressedByName.erase(it);
  } else {
    // No press is on record, for instance because it was captured, so the current binding decides.
    key = Bindings().KeyFromName(name);
  }
  if (key) ReleaseKey(*key);
  return key.has_value();
}

void Input::SetMenuFocus(bool on) { menuFocused = on; }
void Input::SetKeyCapture(KeyCapture capture) { keyCapture = std::move(capture); }
bool Input::menuFocus() { return menuFocused; }

KeyBindings& Input::bindings() { return Bindings(); }

bool Input::GetMouseButton(int button) { return MouseState(button) && MouseState(button)->held; }
bool Input::GetMouseButtonDown(int button) {
  return MouseState(button) && MouseState(button)->down;
}
bool Input::GetMouseButtonUp(int button) { return MouseState(button) && MouseState(button)->up; }

void Input::PressMouseButton(int button, Vec2 position) {
  // The pointer moves even when the button number is out of range and no press follows.
  pointerPosition = position;
  if (ButtonState* s = MouseState(button)) Press(*s);
}

void Input::ReleaseMouseButton(int button, Vec2 position) {
  pointerPosition = position;
  if (ButtonState* s = MouseState(button)) Release(*s);
}

// ---- Frames --------------------------------------------------------------------------------

void Input::EndFrame() {
  for (ButtonState& s : keyStates) s.down = s.up = false;
  for (ButtonState& s : mouseStates) s.down = s.up = false;
}

// Also drops the capture function and the player's own bindings, not just the pressed state.
void Input::Reset() {
  keyStates = {};
  mouseStates = {};
  pressedByName.clear();
  menuFocused = false;
  keyCapture = nullptr;
  virtualAxes.clear();
  controllerAxes.clear();
  for (Ramp& r : ramps) r.value = 0;
  pointerPosition = {0, 0};
  Bindings().ResetToDefaults();
}

}  // namespace engine
