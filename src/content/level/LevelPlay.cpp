/*
 * Turns a level whose world already stands into something to drive. BuildLevelPlay is the one way
 * in: it sets the hit detector hook, builds the car, then hands that car to the helpers for the
 * follow camera and, if asked for, the autopilot. The helpers only add components and copy
 * settings into them; the frame by frame work is done by those components, such as IntroGaze,
 * which moves the target that the intro's PathCamera looks at.
 */
#include "content/level/LevelPlay.h"

#include "content/LaunchOptions.h"
#include "content/autopilot/Autopilot.h"
#include "content/level/SceneRelays.h"
#include "content/vehicles/PlayerCar.h"
#include "driving/GearManager.h"
#include "driving/PathCamera.h"
#include "driving/SteeringWheel.h"
#include "driving/cam.h"
#include "driving/vehicleController.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/GameManager.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {

// Moves the point the intro camera looks at along the path's own look-at points, in step
// with the flight.
class IntroGaze : public engine::Component {
 public:
  std::vector<Vec3> points;
  float duration = 3;

  // The share of the flight that has passed picks the point, so 1.5 s of a 3 s flight asks for
  // 0.5. A duration of zero or less asks for 1 at once, which avoids the division.
  void Update() override {
    elapsed_ += engine::Time::deltaTime;
    transform().SetPosition(
        PathCamera::PointOnPath(points, duration > 0 ? elapsed_ / duration : 1));
  }

 private:
  float elapsed_ = 0;
};

// Grows the list with null entries up to the index, so index 4 in a list of 2 gives 5 entries with
// 2 and 3 null. The index must not be negative.
template <class T>
void PutAt(std::vector<T*>& list, int index, T* value) {
  if (static_cast<int>(list.size()) <= index) list.resize(static_cast<size_t>(index) + 1, nullptr);
  list[static_cast<size_t>(index)] = value;
}

void FollowCamera(GameObject* eye, GameObject* car) {
  if (!eye) return;
  auto* follow = eye->AddComponent<cam>();
  follow->carObj = car;
  follow->followPosition = {0, 7.52f, -11.7f};
  follow->lookAtOffset = {0, 1, 0};
  follow->followSpeed = 5;
  follow->FieldOfViewEffect = 0.4f;
}

GearManager* GearSelector(const GearControls& g) {
  if (!g.holder) return nullptr;
  auto* gears = g.holder->AddComponent<GearManager>();
  gears->gearObj = g.knob;
  gears->pointD = g.pointD;
  gears->pointR = g.pointR;
  gears->pointP = g.pointP;
  gears->pointBtw = g.pointBtw;
  const struct {
    GameObject* button;
    void (GearManager::*press)();
  } buttons[] = {{g.buttonD, &GearManager::OnDrive},
                 {g.buttonR, &GearManager::OnReverse},
                 {g.buttonP, &GearManager::OnParkPadal}};
  for (const auto& b : buttons) {
    if (auto* button = b.button ? b.button->GetComponent<engine::Button>() : nullptr) {
      // The member pointer is copied into the listener because the local array is gone by the time
      // a button is pressed.
      button->onClick.AddListener([gears, press = b.press] { (gears->*press)(); });
    }
  }
  return gears;
}

void SteeringWheels(GameManager& gm) {
  for (GameObject* o : {gm.steeringLeft, gm.steeringRight}) {
    if (!o) continue;
    auto* wheel = o->AddComponent<SteeringWheel>();
    wheel->UI_Element = o->GetComponent<engine::Image>();
  }
}

void Intro(const IntroPath& intro, const engine::Camera* gameplay) {
  GameObject* eye = GameObject::Create("IntroCamera");
  eye->SetTag("MainCamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->depth = 10;  // over the gameplay camera while it flies
  if (gameplay) {
    camera->fieldOfView = gameplay->fieldOfView;
    camera->clearColor = gameplay->clearColor;
  }
  GameObject* gaze = GameObject::Create("IntroGaze", eye);
  auto* look = gaze->AddComponent<IntroGaze>();
  look->duration = intro.duration;
  auto* flight = eye->AddComponent<PathCamera>();
  flight->duration = intro.duration;
  // One entry goes into each list per camera point, so the position and the look-at point with the
  // same index belong together.
  for (const CameraPoint& p : intro.points) {
    flight->path.push_back(p.position);
    look->points.push_back(p.lookAt);
  }
  // The gaze starts on the first look-at point, before its first Update. This needs at least one
  // point in the intro path.
  gaze->transform().SetPosition(look->points.front());
  flight->lookAtTarget = gaze;
}

void Pilot(const LevelPlay& play, vehicleController* car, GearManager* gears) {
  auto* pilot = GameObject::Create("Autopilot")->AddComponent<Autopilot>();
  pilot->route = play.level.autopilot;
  pilot->car = car;
  pilot->gears = gears;
  const VehicleData& v = play.vehicle;
  pilot->pilotCar.steering = v.tuning.steering;
  pilot->pilotCar.horsepower = v.tuning.horsepower;
  // The mean of tyre and ground friction: 0.8 on 0.6 would give 0.7.
  pilot->pilotCar.friction = (v.tuning.tirePhysicsMat.dynamicFriction + kGroundFriction) * 0.5f;
  pilot->pilotCar.half = v.PhysicalFootprint() * 0.5f;
  for (const auto& mover : play.layout.traffic)
    pilot->traffic.push_back({mover.object, mover.half});
}

}  // namespace

void BuildLevelPlay(const LevelPlay& play) {
  // Has to come before the car is built, since only bodies built after the hook is set get a
  // detector.
  InstallHitDetectors();
  GameObject* car = BuildPlayerCar(play.vehicle);
  PutAt(play.gm.car, play.vehicle.number, car);
  FollowCamera(play.gameplayCamera, car);
  GearManager* gears = GearSelector(play.gears);
  SteeringWheels(play.gm);
  Intro(play.level.intro,
        play.gameplayCamera ? play.gameplayCamera->GetComponent<engine::Camera>() : nullptr);
  if (LaunchOptions::autopilot) Pilot(play, car->GetComponent<vehicleController>(), gears);
}

}  // namespace game
