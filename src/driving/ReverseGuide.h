#pragma once
// Reverse guide lines: while the car is in R, two curved lines on the ground behind it show
// where its rear wheels will go at the steering wheel's angle, as a car's reverse camera draws
// them: red close to the car, then yellow, then green. The player can switch them off
// (`shown`, the pause page's setting).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class vehicleController;

class ReverseGuide : public engine::Component {
 public:
  vehicleController* car = nullptr;  // found when empty
  float length = 5;                  // metres of path shown
  float lineWidth = 0.22f;
  float assumedSpeed = 2.5f;  // m/s the path is worked out for at a crawl
  bool shown = true;          // the player's setting
  bool drawn = true;          // false: no picture is ever made, so no lines are laid

  // Where the two rear corners pass (x, z in the car's own ground axes: x right, z forward) when
  // the car reverses `length` metres with steering input `steer` (-1 … 1) at `speed`, for a
  // car of `steering` rate, with `halfBase` from its centre to the rear bumper and `halfTrack`
  // from the middle to each wheel. One point every `step` metres, the first at the bumper.
  struct Tracks {
    std::vector<engine::Vec2> left, right;
  };
  static Tracks RearWheelPath(float steer, float speed, float steering, float halfBase,
                              float halfTrack, float length, float step, float physicsStep);

  bool visible() const;

  void Start() override;
  void LateUpdate() override;

 private:
  void Rebuild();
  float SteerInput() const;
  float RearOfCar() const;  // metres from the car's centre back to its rear bumper
  engine::MeshRenderer* renderer_ = nullptr;
  const vehicleController* measured_ = nullptr;  // the car rear_ was measured on
  float rear_ = 0;
  std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace game
