#include "content/ingame/InGameDriving.h"

#include "content/LaunchOptions.h"
#include "content/ingame/InGameUi.h"
#include "driving/GearManager.h"
#include "driving/PathCamera.h"
#include "driving/ReverseGuide.h"
#include "driving/SteeringWheel.h"
#include "driving/cam.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/GameManager.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kIntroFinishLook = 12;  // metres ahead of the gameplay camera: about the car

engine::Camera* Eye(GameObject* o, float depth) {
  o->SetTag("MainCamera");
  auto* camera = o->AddComponent<engine::Camera>();
  camera->fieldOfView = 55;
  camera->farClipPlane = 600;
  camera->depth = depth;
  camera->clearColor = engine::Color::FromBytes(150, 190, 230);
  return camera;
}

void Bind(GameObject* button, std::function<void()> press) {
  if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr)
    b->onClick.AddListener(std::move(press));
}

}  // namespace

GameObject* BuildGameplayCamera(GameObject* car, const GameObject* marker) {
  GameObject* eye = GameObject::Create("Main Camera");
  Eye(eye, 0);
  eye->AddComponent<engine::AudioListener>();
  auto* follow = eye->AddComponent<cam>();
  follow->carObj = car;
  follow->followPosition = kFollowPosition;
  follow->lookAtOffset = {0, 0.5f, 2};
  follow->followSpeed = 5;
  follow->FieldOfViewEffect = 0.4f;
  if (marker) {
    const engine::Transform& m = marker->transform();
    eye->transform().SetPosition(m.position() + m.rotation() * kFollowPosition);
    eye->transform().LookAt(m.position() + m.rotation() * follow->lookAtOffset);
  }
  return eye;
}

// The flight looks where the level file says at each point and ends on the gameplay camera's
// own view, so the hand-over does not jump.
GameObject* BuildIntroCamera(const IntroPath& intro, GameObject* car,
                             const engine::Transform& finish) {
  GameObject* eye = GameObject::Create("Intro Camera");
  // Over the gameplay camera until the flight ends, with its own sky: the gameplay view
  // beneath would otherwise show through wherever the flight sees no scenery.
  Eye(eye, 1)->hidesViewsBelow = true;
  auto* flight = eye->AddComponent<PathCamera>();
  for (const CameraPoint& p : intro.points) {
    flight->path.push_back(p.position);
    flight->lookPath.push_back(p.lookAt);
  }
  flight->path.push_back(finish.position());
  flight->lookPath.push_back(finish.position() + finish.forward() * kIntroFinishLook);
  flight->lookAtTarget = car;
  flight->duration = intro.duration;
  return eye;
}

// The selector lives on its own object, so the first level's park gear is engaged at the
// start even while the controls are hidden for the intro.
void BuildDrivingControls(GameManager& gm, const GearControls& gears) {
  auto* selector = GameObject::Create("GearManager")->AddComponent<GearManager>();
  selector->gearObj = gears.knob;
  selector->pointD = gears.pointD;
  selector->pointR = gears.pointR;
  selector->pointP = gears.pointP;
  selector->pointBtw = gears.pointBtw;
  Bind(gears.buttonD, [selector] { selector->Press('D'); });
  Bind(gears.buttonR, [selector] { selector->Press('R'); });
  Bind(gears.buttonP, [selector] { selector->Press('P'); });
  GameObject::Create("ReverseGuide")->AddComponent<ReverseGuide>()->drawn =
      !LaunchOptions::nothingShown;
  for (GameObject* side : {gm.steeringLeft, gm.steeringRight}) {
    auto* wheel = side->AddComponent<SteeringWheel>();
    wheel->UI_Element = side->GetComponent<engine::Image>();
  }
}

}  // namespace game
