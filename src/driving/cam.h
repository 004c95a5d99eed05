#pragma once
// The gameplay camera: follows the car from behind while driving forward and swings round
// to its front while reversing (followPosition.z runs between -11.7 and +11.7 at 20 units
// a second), widens its field of view with forward speed, and cycles between a normal, a
// high and an inside view (the driver's seat, looking the way the car travels). It stays
// inside the level: never beyond its ground, never behind a wall or a house it would look
// through.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"

namespace game {

class vehicleController;

class cam : public engine::Component {
 public:
  engine::GameObject* carObj = nullptr;
  vehicleController* _vehicleController = nullptr;
  engine::Vec3 lookAtOffset{0, 0, 0};
  engine::Vec3 followPosition{0, 2, -5};  // x right, y up, z forward of the car
  bool useCarRotation = true;
  bool tiltWithSlopes = false;
  float followSpeed = 5;  // 100 or more: moved every frame instead of every physics step
  float FieldOfViewEffect = 0;
  engine::Vec3 goalPos{0, 0, 0};
  engine::Vec3 finalLookPos{0, 0, 0};
  engine::Quat goalRot{1, 0, 0, 0};
  engine::Camera* myCam = nullptr;
  float initFOV = 60;
  int currentCamIndex = 0;  // 0 normal, 1 high, -1 inside
  engine::GameObject* _inView = nullptr;
  engine::RoutineHandle drive, revers;
  // The level's ground (x, z), which the camera keeps inside; no bounds when min > max.
  engine::Vec2 levelMin{1, 1}, levelMax{-1, -1};
  // The driver's eye in the car's axes (x right, y up above the car's origin, z forward).
  engine::Vec3 seatOffset{-0.35f, 0.8f, -0.2f};

  void OnDriveCam();
  void OnReviewCam();
  void SwitchCamera();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  ENGINE_NAMED_METHODS(cam, ENGINE_NAMED(cam, OnDriveCam), ENGINE_NAMED(cam, OnReviewCam),
                       ENGINE_NAMED(cam, SwitchCamera))

 private:
  void FindCar();
  const engine::Transform* CarTransform() const;
  void MoveCamera(float dt);
  void SitInside(const engine::Transform& car);
  // The nearest place to `wanted` that the car can be seen from: on the level's ground and in
  // front of any solid scenery between the car and the camera.
  engine::Vec3 KeepInside(engine::Vec3 carPoint, engine::Vec3 wanted) const;
  // A place pulled in so close (a wall, a parked car) that it would be inside the car's shell
  // is lifted over its roof instead: the camera never sees the car from inside.
  engine::Vec3 KeepOutOfCar(const engine::Transform& car, engine::Vec3 wanted);
  void MeasureShell(const engine::Transform& car);
  engine::Bounds shell_;  // the car's body, in the car's own space
  bool shellMeasured_ = false;
  void ShowInside(bool on);
  engine::Routine DriveSequence(engine::Vec3 target, float speed);
  engine::Routine ReverseSequence(engine::Vec3 target, float speed);
};

}  // namespace game
