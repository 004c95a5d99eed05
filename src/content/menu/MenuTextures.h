#pragma once
// Pictures of the menu, drawn by code.
#include <memory>

#include "engine/render/Texture.h"

namespace game::menu {

// The level buttons' picture of a mode: 1 a car park from above, 2 a road junction.
std::shared_ptr<engine::Texture> ModePicture(int mode);
std::shared_ptr<engine::Texture> CoinPicture();
std::shared_ptr<engine::Texture> StarPicture();
// The splash screen: sky over a car park with a parking sign.
std::shared_ptr<engine::Texture> SplashPicture();

}  // namespace game::menu
