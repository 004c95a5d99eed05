#pragma once
// A garage display model made of boxes: body, cabin, wheels and lamps in the vehicle's
// colour and size. Its front points along local +z.
#include <string>

#include "engine/core/GameObject.h"
#include "frontend/VehicleCatalog.h"

namespace game::menu {

engine::GameObject* MakeDisplayCar(engine::GameObject* parent, const std::string& name,
                                   const VehicleInfo& vehicle);

}  // namespace game::menu
