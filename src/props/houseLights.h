#pragma once
// The lit windows of a house: on while the target (the car) is near, off once it is far,
// with one window left burning at random. Between the two distances nothing changes, so the
// lights do not flicker at the edge.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class houseLights : public engine::Component {
 public:
  engine::GameObject* targetObj = nullptr;
  std::vector<engine::MeshRenderer*> lights;
  std::shared_ptr<engine::Material> houseLightON, houseLightOFF;
  float onDistLessThan = 150;
  float offDistGreaterThan = 200;
  bool randomLeftOn = true;
  bool lightsON = true;

  void Start() override;
  void Update() override;

 private:
  void SetAll(const std::shared_ptr<engine::Material>& material);
};

}  // namespace game
