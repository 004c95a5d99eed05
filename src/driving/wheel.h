#pragma once
// One wheel of a car: a sphere collider object of the car's physics body. Every frame it
// feels for the ground with a ray, tells the car whether its corner touches, lets the
// visible wheel hang or rise towards the ground, steers and spins it, and keeps the tyre
// and speed-boost trails it leaves.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/ObjectHandle.h"
#include "engine/render/Material.h"

namespace engine {
class TrailRenderer;
}

namespace game {

class vehicleController;

class wheel : public engine::Component {
 public:
  engine::GameObject* vehicleObj = nullptr;  // the car object
  engine::GameObject* wheelObj = nullptr;    // the visible wheel
  engine::GameObject* turnObj = nullptr;     // front wheels: the steering pivot
  bool frontTire = false;
  bool wheelLB = false, wheelLF = false, wheelRB = false, wheelRF = false;
  float wheelHangDistance = 1;
  float tireTrailWidth = 0;

  float radius = 0;
  float suspensionRange = 0;
  engine::Vec3 WheelstartPos{0, 0, 0};
  engine::Vec3 goalPos{0, 0, 0};
  bool touchGround = false;

  engine::ObjectHandle trailObj;  // the trail may outlive its wheel and its fade
  engine::TrailRenderer* trail = nullptr;
  bool hasTrail = false;
  float trailLife = 0;
  engine::ObjectHandle fireTrailObj;  // a puddle's fire trail, which removes itself
  bool hasFireTrail = false;
  bool shrinkFireTrail = false;

  void setTouchGround(bool b);
  void createTrailRenderer(std::shared_ptr<engine::Material> material);
  void hitPuddle(std::shared_ptr<engine::Material> material) {
    createTrailRenderer(std::move(material));
  }
  void abandonCurrentTrail();
  void attachFireTrail(engine::GameObject* fireTrail);
  void abandonFireTrail();
  void enterSpeedBoost(engine::GameObject* leftTrail, engine::GameObject* rightTrail);

  void Start() override;
  void Update() override;

 private:
  float FeelGround();
  void MoveVisibleWheel(float hang, float dt);
  void ShrinkFireTrail(float dt);
  vehicleController* car_ = nullptr;
};

}  // namespace game
