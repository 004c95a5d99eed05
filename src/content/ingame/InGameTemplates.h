#pragma once
// The object templates the gameplay scene creates at run time: the short sounds (each
// removes itself two seconds after it starts) and the effect shown when the car parks.
#include <memory>
#include <string>

namespace engine {
struct AudioClip;
}

namespace game {

void RegisterInGameTemplates();
// A synthesised clip of the game by name (null when there is none).
std::shared_ptr<engine::AudioClip> GameClip(const std::string& name);

}  // namespace game
