#pragma once
// The settings row for the 3D scene's render scale (see engine::RenderScale): a caption and a
// button for each choice ("RenderScaleAuto", "RenderScale100", "RenderScale75",
// "RenderScale50"), the chosen one lit orange. A press stores the choice; the window's next
// frame follows it.
#include <string>

#include "engine/core/MathUtil.h"

namespace engine {
class GameObject;
}

namespace game::ui {

// `first` is the centre of the first button, the others follow `step` to the right.
void BuildRenderScaleChoice(engine::GameObject* parent, const std::string& caption,
                            engine::Vec2 captionAt, engine::Vec2 captionSize, engine::Vec2 first,
                            engine::Vec2 buttonSize, float step, int fontSize);

}  // namespace game::ui
