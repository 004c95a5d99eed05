#pragma once
// The keys the game reads. The platform layer turns its physical keys into these through
// the key bindings, so a settings screen can move an action to another key.

namespace engine {

enum class Key {
  Escape,  // also the phone's back key
  Enter,
  Space,
  Backspace,
  Tab,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
  Left,
  Right,
  Up,
  Down,
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  // clang-format on
  Count  // not a key: the number of keys
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

}  // namespace engine
