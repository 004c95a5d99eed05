#pragma once
// Turns SDL's events into the engine's input. Keys go through the binding table by their
// scancode names (so WASD stays under the left hand on any layout); F11's binding toggles
// fullscreen. The mouse is pointer 0 and touches are pointers 1 and up, each reaching the UI
// event system on its own (a finger on the wheel and another on a pedal); touches also act
// as mouse button 0 while any finger is down. A press the UI does not take is a click on
// the 3D object under it (ObjectPicker). Losing focus lets every key go and tells the
// components OnApplicationFocus(false); regaining it, OnApplicationFocus(true).
#include <map>

#include "engine/core/MathUtil.h"
#include "engine/window/Gamepad.h"

union SDL_Event;

namespace engine {

class Engine;
class Window;

class EventPump {
 public:
  // Without a window (tests) positions are taken as drawable pixels already.
  explicit EventPump(Window* window) : window_(window) {}

  // Handles every waiting event; false once the player asked to quit.
  bool Poll(Engine& engine);
  void Handle(const SDL_Event& event, Engine& engine);
  bool quitRequested() const { return quit_; }

 private:
  Vec2 FromWindow(int x, int y) const;
  Vec2 FromTouch(float x, float y) const;
  void Key(const SDL_Event& event);
  void Mouse(const SDL_Event& event, Engine& engine);
  void Finger(const SDL_Event& event, Engine& engine);
  void Focus(bool focused, Engine& engine);
  int PointerFor(long long fingerId, bool allocate);

  Window* window_;
  Gamepad gamepad_;
  std::map<long long, int> fingers_;  // SDL finger id to pointer id
  bool quit_ = false;
};

}  // namespace engine
