#pragma once
// The sound switch of the menu. It keeps the "Sound" setting ("On" or "Off") that the whole
// game reads and sets the master volume to match; the button shows the matching picture.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Texture;
}

namespace game {

class SoundOnOff : public engine::Component {
 public:
  std::shared_ptr<engine::Texture> onTexture;
  std::shared_ptr<engine::Texture> OffTexture;

  void Awake() override;
  void SwitchSound();

 private:
  void Show(const std::shared_ptr<engine::Texture>& picture);
};

}  // namespace game
