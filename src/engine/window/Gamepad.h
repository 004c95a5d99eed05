#pragma once
// Game controllers through SDL's game-controller API: the left stick steers ("Horizontal"),
// the right trigger accelerates and the left trigger brakes ("Vertical"), and buttons press
// the keys the binding table gives their names ("Pad A", "Pad Start", ...; see KeyBindings).
#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Gamepad {
 public:
  static constexpr float kDeadZone = 0.15f;  // of full stick travel

  Gamepad();
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;
  ~Gamepad();

  // True when the event was a controller's (and is handled).
  bool Handle(const SDL_Event& event);
  int connected() const { return static_cast<int>(pads_.size()); }

  // Stick or trigger travel (-1..1 or 0..1) after the dead zone, rescaled to full range.
  static float Shape(float travel);

 private:
  void Open(int deviceIndex);
  void Close(int instanceId);

  std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
  float accelerator_ = 0;
  float brake_ = 0;
  bool ready_ = false;
};

}  // namespace engine
