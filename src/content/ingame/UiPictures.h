#pragma once
// Pictures of the gameplay interface, drawn by code: the steering wheel, the direction
// arrows, stars, the pointing hand, the pedals and the round parking gauge.
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace game::ui {

std::shared_ptr<engine::Texture> SteeringWheelPicture();
// An arrow pointing up, turned clockwise by `degrees`.
std::shared_ptr<engine::Texture> ArrowPicture(float degrees);
// The direction pictures by number: 0 ahead, 1 right, 2 back, 3 left, 4 ahead-left,
// 5 ahead-right.
std::vector<std::shared_ptr<engine::Texture>> DirectionPictures();
std::shared_ptr<engine::Texture> StarPicture();
std::shared_ptr<engine::Texture> HandPicture();  // pointing left
// A pedal at rest or pushed down.
std::shared_ptr<engine::Texture> PedalPicture(bool accelerator, bool pressed = false);
std::shared_ptr<engine::Texture> RingPicture();
std::shared_ptr<engine::Texture> CirclePicture();

}  // namespace game::ui
