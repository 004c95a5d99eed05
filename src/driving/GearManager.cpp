#include "driving/GearManager.h"

#include "driving/LevelHooks.h"
#include "driving/cam.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "progress/GameData.h"

namespace game {

namespace {
constexpr float kKnobTime = 0.15f;
// The calls by name that end a knob movement and start the next leg.
constexpr const char* kChainedLegs[] = {"FromBtnToR", "FromBtnToD", "FromBtnToDForP", "OnReverse",
                                        "OnParkPadal"};
}  // namespace

void GearManager::Start() {
  _VechicleCam = engine::FindObjectOfType<cam>();
  GameM = LevelHooks::instance;
  gearisIn = 1;
  DriveCam();
  if (GameData::GetLevel() == 1) OnParkPadal();  // the first level starts in park
}

void GearManager::Update() {
  using engine::Input;
  using engine::Key;
  if (engine::Time::timeScale <= 0 || !gearObj || !gearObj->activeInHierarchy()) return;
  if (GameM && !GameM->TakesPlayerControls()) return;
  if (Input::GetKeyDown(Key::Alpha1)) Press('D');
  if (Input::GetKeyDown(Key::Alpha2)) Press('R');
  if (Input::GetKeyDown(Key::Alpha3)) Press('P');
}

void GearManager::Press(char gate) {
  if (gate != 'D' && gate != 'R' && gate != 'P') return;
  if (onPress) onPress(gate);
  if (gate == 'D')
    OnDrive();
  else if (gate == 'R')
    OnReverse();
  else
    OnParkPadal();
}

// The scene's level controller while it lives: it may start after us, and a kept pointer
// must not outlive it.
LevelHooks* GearManager::Level() {
  if (GameM != LevelHooks::instance) GameM = LevelHooks::instance;
  return GameM;
}

void GearManager::DriveCam() {
  if (_VechicleCam) _VechicleCam->OnDriveCam();
}

void GearManager::OnDrive() {
  OnClick();
  if (LevelHooks* level = Level()) level->ShowOrHideDriveHand(false);
  if (currentPoint == "P") {
    MoveKnob(pointD);
    currentPoint = "D";
    gearisIn = 1;
    DriveCam();
  } else if (currentPoint == "R") {
    MoveKnob(pointBtw, "FromBtnToD");
  }
}

void GearManager::FromBtnToD() {
  MoveKnob(pointD);
  currentPoint = "D";
  gearisIn = 1;
  DriveCam();
}

void GearManager::OnReverse() {
  OnClick();
  if (currentPoint == "D") {
    MoveKnob(pointBtw, "FromBtnToR");
  } else if (currentPoint == "P") {
    MoveKnob(pointD, "OnReverse");
    currentPoint = "D";
  }
}

void GearManager::FromBtnToR() {
  MoveKnob(pointR);
  currentPoint = "R";
  if (_VechicleCam) _VechicleCam->OnReviewCam();
  gearisIn = -1;
}

void GearManager::OnParkPadal() {
  OnClick();
  if (GameData::GetLevel() == 1)
    if (LevelHooks* level = Level()) level->HideHandForPark();
  if (currentPoint == "D") {
    MoveKnob(pointP);
    currentPoint = "P";
    gearisIn = 0;
    if (LevelHooks* level = Level()) level->OnParkGear();
  } else if (currentPoint == "R") {
    MoveKnob(pointBtw, "FromBtnToDForP");
  }
}

void GearManager::FromBtnToDForP() {
  MoveKnob(pointD, "OnParkPadal");
  currentPoint = "D";
  gearisIn = 1;
  if (LevelHooks* level = Level()) level->OnParkGear();
}

void GearManager::OnClick() {
  if (!engine::Resources::Has("ButtonClick")) return;
  engine::Camera* main = engine::Camera::main();
  const engine::Vec3 at = main ? main->transform().position() : engine::Vec3{0, 0, 0};
  if (engine::GameObject* click =
          engine::Resources::Instantiate("ButtonClick", at, engine::Quat{1, 0, 0, 0}))
    engine::DontDestroyOnLoad(click);
}

// Tweens the knob to the marker's local x and y; `then` is called by name at the end. A new
// movement replaces the one in progress, whose end is then never called. With no knob or
// marker in the scene the gear still changes, on the same schedule.
void GearManager::MoveKnob(engine::GameObject* marker, const char* then) {
  for (const char* leg : kChainedLegs) CancelInvoke(leg);
  if (!gearObj || !marker) {
    if (gearObj) engine::tween::Stop(gearObj, engine::TweenKind::Move);
    if (then) Invoke(then, kKnobTime);
    return;
  }
  engine::TweenArgs args;
  const engine::Vec3 target = marker->transform().localPosition();
  args.x = target.x;
  args.y = target.y;
  args.time = kKnobTime;
  args.easetype = "bounce";
  args.isLocal = true;
  if (then) args.OnComplete(then, gameObject());
  engine::tween::MoveTo(gearObj, args);
}

}  // namespace game
