#pragma once
// A directional light shining along the object's forward, plus the scene-wide ambient light.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Light : public Component {
 public:
  Light() { SetDrawRole(DrawRole::Light); }
  Color color = Color::white;
  float intensity = 1;
  bool shadows = true;

  static inline Color ambient = Color{0.4f, 0.4f, 0.45f, 1};
};

}  // namespace engine
