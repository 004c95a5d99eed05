#pragma once
// A level card's picture: the level seen from above, painted from its own file (ground,
// roads, surroundings, obstacles, the bay in yellow and the start in blue), once per level
// and mode for the run. A level whose file does not load shows its mode's picture.
#include <memory>

#include "engine/render/Texture.h"

namespace game::menu {

std::shared_ptr<engine::Texture> LevelPicture(int mode, int level);
// The picture when it has been painted already, else null (nothing is painted).
std::shared_ptr<engine::Texture> LevelPictureIfPainted(int mode, int level);

}  // namespace game::menu
