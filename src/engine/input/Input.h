#pragma once
// What the player is pressing, for the game to read. The platform layer (and tests) write
// it: PressKey / ReleaseKey, PressMouseButton / ReleaseMouseButton / MovePointer, and the
// on-screen controls SetVirtualAxis.
//
// Edges: GetKeyDown / GetKeyUp and GetMouseButtonDown / Up hold from the press until the end
// of the frame that follows it. The host calls Input::EndFrame() after every Engine::Frame to
// clear them; a press and release within one frame shows both edges but no hold.
//
// Pointer positions are screen pixels with the origin at the top-left corner, y downwards.
// Touches act as mouse button 0.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/MathUtil.h"
#include "engine/input/Key.h"
#include "engine/input/KeyBindings.h"

namespace engine {

class Input {
 public:
  static constexpr int kMouseButtons = 3;

  // "Horizontal": Left/A -1, Right/D +1; "Vertical": Down/S -1, Up/W +1; plus the value the
  // on-screen controls wrote for that name; clamped to -1..1. Other names give only the
  // written value. The keys and a controller do not jump: their part moves toward what they
  // ask at kAxisSensitivity a second and back to 0 at kAxisGravity a second, starting from 0
  // when the direction reverses (Advance moves it, once a frame). The on-screen controls'
  // value counts as written.
  static float GetAxis(std::string_view axis);
  // The same without the ramp: what the keys, the controller and the screen ask right now.
  static float GetAxisRaw(std::string_view axis);
  static constexpr float kAxisSensitivity = 3;
  static constexpr float kAxisGravity = 3;
  // Moves the keys' and the controller's part of the axes by `seconds` (real time).
  static void Advance(float seconds);
  static void SetVirtualAxis(std::string_view axis, float value);
  // A game controller's stick or triggers, added to the axis like the keys. The left stick
  // is also written, as it is, to "Stick X" and "Stick Y" (up positive) for the menus. It has its
  // own slot so that on-screen controls writing the virtual axis and the controller do not cancel
  // each other.
  static void SetControllerAxis(std::string_view axis, float value);

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  // The key's press this frame has been acted on: later readers see no press (still held).
  static void ConsumeKeyDown(Key key);
  // A press of a key already held (auto-repeat) is not a new down edge.
  static void PressKey(Key key);
  static void ReleaseKey(Key key);
  // Through the bindings, by platform key name; false when no key is bound to it.
  static bool PressKeyNamed(std::string_view name);
  static bool ReleaseKeyNamed(std::string_view name);
  static KeyBindings& bindings();
  // While a menu, pop-up or pause page has the focus (the focus navigator says so each
  // frame), a game controller's A presses Enter and its B Escape, as the menus expect, instead
  // of the driving keys they are bound to. A release lets go of whatever its press pressed.
  static void SetMenuFocus(bool on);
  static bool menuFocus();
  // A page that reads physical keys itself (the controls page) sees every named press first,
  // with the key it would press; returning true keeps the press from the game. Empty: none.
  using KeyCapture = std::function<bool(std::string_view name, std::optional<Key> key)>;
  static void SetKeyCapture(KeyCapture capture);

  static inline Vec2 pointerPosition{0, 0};
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static void PressMouseButton(int button, Vec2 position);
  static void ReleaseMouseButton(int button, Vec2 position);
  static void MovePointer(Vec2 position) { pointerPosition = position; }

  // Clears this frame's edges.
  static void EndFrame();
  // Everything released, axes zero, edges cleared, default bindings (tests).
  static void Reset();
};

}  // namespace engine
