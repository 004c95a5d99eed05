#pragma once
// The player's car. When created it builds its physical rig (VehicleRig): a main body on
// four wheel spheres with a lighter suspension body hung from it by a springy joint. Every
// physics step it turns the steering and pedal inputs into forces and yaw and lets the
// visible car follow the physical one; every frame it counts the wheels on the ground,
// rights an overturned car, runs the lights and the speed boost; every late frame the
// visible wheels follow the car.
#include <memory>

#include "driving/CarInput.h"
#include "driving/VehicleTuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class wheel;

class vehicleController : public engine::Component {
 public:
  // Set by the scene.
  engine::GameObject* vehicleBody = nullptr;
  engine::GameObject* wheelLeftFront = nullptr;
  engine::GameObject* wheelRightFront = nullptr;
  engine::GameObject* wheelLeftBack = nullptr;
  engine::GameObject* wheelRightBack = nullptr;
  std::shared_ptr<engine::PhysicMaterial> tirePhysicsMat;
  std::shared_ptr<engine::PhysicMaterial> bodyPhysicsMat;
  float horsepower = kStandardTuning.horsepower;
  float steering = kStandardTuning.steering;
  float tireGrip = kStandardTuning.tireGrip;
  float wheelHangDistance = kStandardTuning.wheelHangDistance;
  bool wheelTiltWithBody = kStandardTuning.wheelTiltWithBody;
  engine::Vec3 suspensionLengths = kStandardTuning.suspensionLengths;
  float suspensionTension = kStandardTuning.suspensionTension;
  float tireTrailWidth = kStandardTuning.tireTrailWidth;
  bool autoCorrectRot = kStandardTuning.autoCorrectRot;
  engine::MeshRenderer* brakelights = nullptr;
  engine::MeshRenderer* headlights = nullptr;
  engine::MeshRenderer* reverselights = nullptr;  // lit while the car is in R
  engine::MeshRenderer* indicatorLEFT = nullptr;
  engine::MeshRenderer* indicatorRIGHT = nullptr;
  std::shared_ptr<engine::Material> brakelightON, brakelightOFF, headlightsON, headlightsOFF,
      indicatorON, indicatorOFF, reverselightON, reverselightOFF;
  bool headsON = kStandardTuning.headsON;
  engine::AudioSource* reverseSound = nullptr;
  engine::AudioSource* idleSound = nullptr;

  // Built at creation.
  engine::GameObject* physicsBody = nullptr;
  engine::Rigidbody* rbody = nullptr;
  engine::GameObject* suspensionBody = nullptr;
  engine::Rigidbody* jbody = nullptr;
  engine::GameObject* colBody = nullptr;
  engine::GameObject* colSuspension = nullptr;
  engine::GameObject* wheels = nullptr;
  engine::GameObject* colLB = nullptr;
  engine::GameObject* colLF = nullptr;
  engine::GameObject* colRB = nullptr;
  engine::GameObject* colRF = nullptr;
  engine::GameObject* turnLF = nullptr;
  engine::GameObject* turnRF = nullptr;
  float boundSize = 1;
  engine::Vec3 defaultCOG{0, 0, 0};

  // Who drives: the player's controls unless a source (the autopilot, a replay) is set; the
  // listener hears every step's record. Each clears itself here when it goes.
  CarInputSource* inputSource = nullptr;
  CarInputListener* inputListener = nullptr;
  CarInput input;  // the record of the latest physics step

  // Driving state.
  float inputX = 0, inputY = 0;
  float xVel = 0, zVel = 0;
  bool touchLB = false, touchLF = false, touchRB = false, touchRF = false;
  int tiresOnGround = 0, FtiresOnGround = 0, BtiresOnGround = 0;
  float airTime = 0;
  float unstableTime = 0;
  bool roofOnGround = false;
  bool brakesON = false, indLeftON = false, indRightON = false;
  float indLtime = 0, indRtime = 0;
  bool speedboostON = false;
  float speedboostLife = 0;
  float speedboostStrength = 0;

  // Measures a wheel mesh: its diameter goes to boundSize.
  void getDiameter(const engine::Mesh& mesh);
  void hitSpeedBoost(engine::GameObject* leftTrail, engine::GameObject* rightTrail);
  void EnableReverseSound();
  void EnableAccelerationSound();
  void EnableIdleSound();
  // Switches the headlights (the L key, the pad's Y and the on-screen button).
  void ToggleHeadlights();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  ENGINE_NAMED_METHODS(vehicleController, ENGINE_NAMED(vehicleController, EnableReverseSound),
                       ENGINE_NAMED(vehicleController, EnableAccelerationSound),
                       ENGINE_NAMED(vehicleController, EnableIdleSound))

 private:
  void ReadInput();
  void Steer(float dt);
  void Push(float dt);
  void Turn(float dt);
  void FollowBody();
  void CountWheels(float dt);
  void SelfRight();
  void Headlights();
  void Indicator(engine::MeshRenderer* light, bool& on, float& time, bool otherOn, bool wanted,
                 float dt);
  void BrakeLights();
  void SpeedBoost(float dt);
  wheel* WheelOn(engine::GameObject* collider) const;
};

}  // namespace game
