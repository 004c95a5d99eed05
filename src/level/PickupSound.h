#pragma once
// The sound of a pickup, created from its template where the player hears it: at the main
// camera, or at the template's own place when there is no camera.
#include <string>

namespace game {

void PlayPickupSound(const std::string& templateName);

}  // namespace game
