#pragma once
// The patch of ground a car's headlights light ahead of it: shown while the headlights are on,
// and stronger the darker the scene's ambient light, so it glows at dusk and is a faint warm
// wash by day.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class vehicleController;

class HeadlightPool : public engine::Component {
 public:
  const vehicleController* car = nullptr;
  engine::MeshRenderer* pool = nullptr;

  // How much light the pool adds under `ambient` (the scene's ambient light).
  static float StrengthUnder(const engine::Color& ambient);

  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<engine::Material> look_;
  bool shown_ = true;
};

}  // namespace game
