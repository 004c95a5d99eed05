/*
 * Turns SDL controller events into input axes and named key presses. Handle sorts the events:
 * arrivals and removals maintain the map of open pads, axis motion passes through Shape, and
 * buttons become key names. The pads share one set of axes and trigger values, so the latest event
 * wins whichever pad sent it.
 */
#include "engine/window/Gamepad.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"

namespace engine {

Gamepad::Gamepad() { ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

Gamepad::~Gamepad() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

float Gamepad::Shape(float travel) {
  const float a = std::abs(travel);
  if (a <= kDeadZone) return 0;
  // Measuring from the dead zone's edge avoids a jump there: travel 0.575 gives 0.425 / 0.85 =
  // 0.5.
  return std::copysign(std::min((a - kDeadZone) / (1 - kDeadZone), 1.0f), travel);
}

// An added event carries a device index but a removed one an instance id, so the pad is stored
// under the latter.
void Gamepad::Open(int deviceIndex) {
  if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
    pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
}

void Gamepad::Close(int instanceId) {
  auto it = pads_.find(instanceId);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
  // A controller pulled out mid-turn must not leave the car steering.
  Input::SetControllerAxis("Horizontal", 0);
  Input::SetControllerAxis("Vertical", 0);
  Input::SetControllerAxis("Stick X", 0);
  Input::SetControllerAxis("Stick Y", 0);
  // Left set, the old trigger values would return to "Vertical" with another pad's next axis
  // event.
  accelerator_ = brake_ = 0;
}

bool Gamepad::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(e.cdevice.which);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      const float travel = static_cast<float>(e.caxis.value) / 32767.0f;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        Input::SetControllerAxis("Horizontal", Shape(travel));
        Input::SetControllerAxis("Stick X", Shape(travel));
      }
      // SDL's stick Y grows downwards; negated, up is positive.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        Input::SetControllerAxis("Stick Y", -Shape(travel));
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) accelerator_ = Shape(travel);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) brake_ = Shape(travel);
      // Each event reports one axis, so the other trigger's last value is remembered: 1 against
      // 0.25 gives 0.75.
      Input::SetControllerAxis("Vertical", accelerator_ - brake_);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name = SDL_GameControllerGetStringForButton(
          static_cast<SDL_GameControllerButton>(e.cbutton.button));
      if (!name) return true;
      const std::string key = std::string("Pad ") + name;
      if (e.type == SDL_CONTROLLERBUTTONDOWN)
        Input::PressKeyNamed(key);
      else
        Input::ReleaseKeyNamed(key);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
