#pragma once
// Shows an on-screen pedal pushed down while it is held: by a finger or the mouse on it, or by
// the keys or a controller working the same way of the axis (`axisValue`'s sign).
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {
class Image;
}

namespace game {

class AxisTouchButton;

class PedalLook : public engine::Component {
 public:
  std::shared_ptr<engine::Texture> up, down;

  bool pressed() const { return pressed_; }

  void Start() override;
  void Update() override;

 private:
  engine::Image* image_ = nullptr;
  AxisTouchButton* pedal_ = nullptr;
  bool pressed_ = false;
};

}  // namespace game
