#pragma once
// A garage display model: the game's car body and wheels in the vehicle's colour and size.
// Its front points along local +z; its wheels stand on local y = 0.
#include <string>

#include "engine/core/GameObject.h"
#include "frontend/VehicleCatalog.h"

namespace game::menu {

engine::GameObject* MakeDisplayCar(engine::GameObject* parent, const std::string& name,
                                   const VehicleInfo& vehicle);

}  // namespace game::menu
