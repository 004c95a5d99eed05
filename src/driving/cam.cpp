/*
 * Each move works out a goal from followPosition, eases toward it, corrects the place for level
 * edges, walls and the car's own shell, and then aims at the car. The drive and reverse routines
 * animate only the z of followPosition, while SwitchCamera sets its height, so the two can
 * overlap. The inside view skips all of this and sits rigidly at the seat.
 */
#include "driving/cam.h"

#include <algorithm>

#include "driving/LevelHooks.h"
#include "driving/vehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/ExpectedInstance.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"

namespace game {

using engine::Vec3;

namespace {
// Distance at which the swings end: negative behind the car, positive in front.
constexpr float kViewZ = 11.7f;
constexpr float kMaxFieldOfView = 169.9f;
constexpr float kEdgeMargin = 0.5f;    // metres the camera keeps inside the ground's edge
constexpr float kWallMargin = 0.4f;    // ... and in front of a wall
constexpr float kSightHeight = 1.2f;   // above the car's origin: where it is looked at from
constexpr float kSeatLook = 10;        // metres ahead the driver looks
constexpr float kShellMargin = 0.35f;  // metres the camera keeps off the car's body
}  // namespace

// Called again wherever the car is needed, so one that appears after Start is still found; once
// found, it is not searched for again.
void cam::FindCar() {
  if (_vehicleController) return;
  _vehicleController = carObj ? carObj->GetComponent<vehicleController>()
                              : engine::FindObjectOfType<vehicleController>();
}

const engine::Transform* cam::CarTransform() const {
  if (carObj) return &carObj->transform();
  return _vehicleController ? &_vehicleController->transform() : nullptr;
}

void cam::Start() {
  FindCar();
  // This sets the frame rate of the whole game, not just of this camera.
  engine::Time::targetFrameRate = 60;
  myCam = GetComponent<engine::Camera>();
  if (myCam) initFOV = myCam->fieldOfView;
}

void cam::Update() {
  // The starting angle is also the lower limit, so reversing never narrows the view. From 60 with
  // an effect of 0.5, a zVel of 20 gives 70, and -20 gives 50, raised to 60.
  if (myCam && _vehicleController)
    myCam->fieldOfView = engine::Clamp(initFOV + _vehicleController->zVel * FieldOfViewEffect,
                                       initFOV, kMaxFieldOfView);
  // The same threshold is tested the other way round in FixedUpdate, so only one of the two moves
  // the camera.
  if (followSpeed >= 100) MoveCamera(engine::Time::deltaTime);
}

void cam::FixedUpdate() {
  if (followSpeed < 100) MoveCamera(engine::Time::deltaTime);
}

void cam::MoveCamera(float dt) {
  const engine::Transform* car = CarTransform();
  if (!car) return;
  if (currentCamIndex == -1) {
    SitInside(*car);
    return;
  }
  const Vec3 p = car->position();
  Vec3 look;
  if (useCarRotation) {
    const Vec3 f = car->forward(), u = car->up(), r = car->right();
    goalPos = p + f * followPosition.z + u * followPosition.y + r * followPosition.x;
    look = p + f * lookAtOffset.z + u * lookAtOffset.y + r * lookAtOffset.x;
  } else {
    goalPos = p + followPosition;
    look = p + lookAtOffset;
  }
  finalLookPos = look;
  engine::Transform& me = transform();
  // The shell test comes last because a wall can push the camera back into the car. At followSpeed
  // 5 and a step of 0.02 s, the easing covers a tenth of the remaining way.
  me.SetPosition(
      KeepOutOfCar(*car, KeepInside(p + car->up() * kSightHeight,
                                    engine::Lerp(me.position(), goalPos, followSpeed * dt))));
  if (tiltWithSlopes) {
    // Aimed from the position just set; the turn covers a fixed share per call, 0.25 at
    // followSpeed 5, regardless of dt.
    goalRot = engine::LookRotation(finalLookPos - me.position(), car->up());
    me.SetRotation(engine::Nlerp(me.rotation(), goalRot, followSpeed * 0.05f));
  } else {
    me.LookAt(finalLookPos, engine::kUp);
  }
}

// A real driver's view: from the seat, looking along the nose (over the shoulder, along the
// tail, while the reverse view is on), rolling with the car.
void cam::SitInside(const engine::Transform& car) {
  const Vec3 f = car.forward(), u = car.up(), r = car.right();
  const Vec3 eye = car.position() + r * seatOffset.x + u * seatOffset.y + f * seatOffset.z;
  // The sign changes as the swing passes the car, so from -11.7 at 20 units a second the driver's
  // view flips after about 0.6 s.
  const float way = followPosition.z > 0 ? -1.0f : 1.0f;
  goalPos = eye;
  finalLookPos = eye + f * (way * kSeatLook);
  transform().SetPosition(eye);
  transform().LookAt(finalLookPos, u);
}

Vec3 cam::KeepInside(Vec3 carPoint, Vec3 wanted) const {
  // The y of these two bounds holds world z. The default minimum of 1 and maximum of -1 fail this
  // test and leave the place unbounded.
  if (levelMin.x <= levelMax.x && levelMin.y <= levelMax.y) {
    wanted.x = engine::Clamp(wanted.x, levelMin.x + kEdgeMargin, levelMax.x - kEdgeMargin);
    wanted.z = engine::Clamp(wanted.z, levelMin.y + kEdgeMargin, levelMax.y - kEdgeMargin);
  }
  const Vec3 way = wanted - carPoint;
  const float distance = glm::length(way);
  // Too short to give a direction; dividing by it would blow up.
  if (distance < 1e-3f) return wanted;
  const Vec3 dir = way / distance;
  // Only fixed scenery hides the car: moving things (the car itself, traffic) have bodies.
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
           carPoint, dir, distance + kWallMargin, engine::Physics::kDefaultRaycastLayers,
           engine::QueryTriggerInteraction::Ignore)) {
    if (hit.rigidbody) continue;
    // A wall 3 m away puts the camera at 2.6 m. One 0.2 m away gives 0, not -0.2, so the camera
    // never ends up on the far side of the car point.
    return carPoint + dir * std::max(hit.distance - kWallMargin, 0.0f);
  }
  return wanted;
}

void cam::MeasureShell(const engine::Transform& car) {
  // Set before the early return: a car without a body is measured once, not every move, and its
  // shell stays empty.
  shellMeasured_ = true;
  FindCar();
  const engine::GameObject* body = _vehicleController ? _vehicleController->vehicleBody : nullptr;
  if (!body) return;
  bool any = false;
  for (const engine::MeshRenderer* r : body->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!r->mesh()) continue;
    const engine::Bounds& b = r->mesh()->bounds;
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of corner pick min or max per axis: 5 is binary 101, so max x, min y, max
      // z. All eight are needed, as a rotated part can have its extreme at any of them.
      const Vec3 local{corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                       corner & 4 ? b.max().z : b.min().z};
      const Vec3 inCar = car.InverseTransformPoint(r->transform().TransformPoint(local));
      // The first point starts the box; otherwise the car's origin would be counted in as well.
      if (!any) shell_.SetMinMax(inCar, inCar);
      shell_.Encapsulate(inCar);
      any = true;
    }
  }
  // Extents are half sizes, so this adds the margin on every side, the roof included.
  if (any) shell_.extents += Vec3{kShellMargin, kShellMargin, kShellMargin};
}

Vec3 cam::KeepOutOfCar(const engine::Transform& car, Vec3 wanted) {
  if (!shellMeasured_) MeasureShell(car);
  if (shell_.extents == Vec3{0, 0, 0}) return wanted;
  Vec3 local = car.InverseTransformPoint(wanted);
  if (!shell_.Contains(local)) return wanted;
  // Only the height along the car's own up axis changes, so the camera stays over the same spot of
  // the car.
  local.y = shell_.max().y;
  return car.TransformPoint(local);
}

void cam::OnDriveCam() {
  StopRoutine(revers);
  StopRoutine(drive);  // a second drive sequence would fight the first
  revers = {};
  drive = StartRoutine(DriveSequence({0, followPosition.y, -kViewZ}, -2));
  FindCar();
  if (_vehicleController) _vehicleController->EnableAccelerationSound();
}

// Both sequences write followPosition, so the drive one has to stop before this one starts.
void cam::OnReviewCam() {
  StopRoutine(drive);
  StopRoutine(revers);
  drive = {};
  revers = StartRoutine(ReverseSequence({0, followPosition.y, kViewZ}, 2));
  FindCar();
  if (_vehicleController) _vehicleController->EnableReverseSound();
}

// The speed must be negative here, or z would never pass the target and the loop would not end.
// The last step overshoots a little: at 60 frames a second each is 0.33, so a start at -5 ends
// near -12.
engine::Routine cam::DriveSequence(Vec3 target, float speed) {
  float z = followPosition.z;
  while (target.z <= followPosition.z) {
    z += speed * 10 * engine::Time::deltaTime;
    followPosition = {0, followPosition.y, z};
    co_await engine::NextFrame{};
  }
}

engine::Routine cam::ReverseSequence(Vec3 target, float speed) {
  float z = followPosition.z;
  while (target.z >= followPosition.z) {
    z += speed * 10 * engine::Time::deltaTime;
    // The height is read afresh each frame, so a camera switch during the swing keeps its new
    // height; z comes from the local copy and overrides outside changes.
    followPosition = {0, followPosition.y, z};
    co_await engine::NextFrame{};
  }
}

// From the seat the driver sees out through the windscreen, not the car's own shell and
// wheels from inside: they are not drawn while the inside view is on.
void cam::ShowInside(bool on) {
  FindCar();
  if (_vehicleController)
    for (engine::GameObject* part : {_vehicleController->vehicleBody, _vehicleController->wheels})
      if (part)
        for (engine::MeshRenderer* r : part->GetComponentsInChildren<engine::MeshRenderer>(true))
          r->SetEnabled(!on);
  if (_inView) _inView->SetActive(on);
  if (LevelHooks* level = engine::Expected(LevelHooks::instance, "LevelHooks"))
    if (level->inview) level->inview->SetActive(on);
}

// Presses cycle the index 0, 1, -1, 0. The z is kept throughout, so switching while reversing
// leaves the camera on the same side of the car.
void cam::SwitchCamera() {
  const int i = currentCamIndex;
  currentCamIndex = i + 1;
  if (i == 0) {
    ShowInside(false);
    followPosition = {0, 25.7f, followPosition.z};
  } else if (i == 1) {
    ShowInside(true);
    // Replaces the 2 set above: MoveCamera knows the inside view by -1, and the next press adds
    // one to reach 0.
    currentCamIndex = -1;
  } else if (i == -1) {
    ShowInside(false);
    followPosition = {0, 7.52f, followPosition.z};
  }
}

}  // namespace game
