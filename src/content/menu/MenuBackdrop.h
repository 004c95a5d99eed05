#pragma once
// The 3D scene behind the menu: a car park in front of a showroom, the turntable with the
// twelve display cars, the light and the menu camera with its flights.
#include <vector>

#include "engine/core/GameObject.h"

namespace game {
class CameraFlight;
}

namespace game::menu {

struct Backdrop {
  CameraFlight* camAnim = nullptr;
  engine::GameObject* garageCam = nullptr;
  std::vector<engine::GameObject*> cars;  // by vehicle number; entry 0 is empty
};

// With `atMenuView` the camera starts at the main menu's viewpoint instead of the far
// point its opening flight starts from.
Backdrop BuildMenuBackdrop(bool atMenuView);

}  // namespace game::menu
