/*
 * Collects a run into `replay` while it is played. Watch and Start attach the recorder to the car
 * and to the press callbacks; from then on physics steps, frame lengths and presses arrive
 * separately, and two remembered engine frame numbers tell which recorded frame a press belongs
 * to. LateUpdate waits for an outcome, after which Finish stores the final placement, detaches
 * everything and hands the replay over. Whatever arrives later is ignored.
 */
#include "replay/ReplayRecorder.h"

#include <cmath>

#include "driving/GearManager.h"
#include "driving/PathCamera.h"
#include "driving/vehicleController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/window/ObjectPicker.h"
#include "level/GameManager.h"

namespace game {

using engine::Time;

GhostPlace PlaceOf(const vehicleController& car) {
  const engine::Transform& body =
      car.physicsBody ? car.physicsBody->transform() : car.gameObject()->transform();
  // The yaw comes from where the body points on the ground plane: 0 along +z, 90 along +x, within
  // -180 to 180.
  const engine::Vec3 forward = body.rotation() * engine::kForward;
  return {body.position(), std::atan2(forward.x, forward.z) * engine::kRad2Deg};
}

void ReplayRecorder::Watch(vehicleController* car) {
  car_ = car;
  if (car_) car_->inputListener = this;
}

void ReplayRecorder::Start() {
  // These callbacks are static and hold `this`, so LetGo has to clear them before the recorder
  // goes away.
  GearManager::onPress = [this](char gate) { OnTap({.gate = gate, .object = {}}); };
  PathCamera::onSkip = [this] { OnTap({.gate = ReplayTap::kSkip, .object = {}}); };
  GameManager::onCameraButton = [this] { OnTap({.gate = ReplayTap::kCamera, .object = {}}); };
  engine::ObjectPicker::onClick = [this](engine::GameObject* hit) {
    OnTap({.gate = ReplayTap::kObject, .object = PathOf(*hit)});
  };
}

void ReplayRecorder::OnCarInput(const CarInput& input) {
  if (finished_) return;
  // Tested before the step is added: with a trackEvery of 5, places are taken at steps 0, 5 and
  // 10. It is a divisor, so it must not be zero.
  if (replay.steps.size() % replay.trackEvery == 0 && car_) replay.track.push_back(PlaceOf(*car_));
  replay.steps.push_back(input);
}

// Frames the game stood still in (paused) are left out: no time passed in them.
void ReplayRecorder::Update() {
  if (finished_ || Time::deltaTime <= 0) return;
  const float dt = Time::unscaledDeltaTime;
  const auto units = static_cast<uint32_t>(std::lround(dt / replay.frameUnit));
  // The length has to multiply back exactly. With a unit of 1/1024 s, a frame of 16/1024 s is
  // stored as 16, while 16.4/1024 s also rounds to 16 and is logged.
  if (units == 0 || static_cast<float>(units) * replay.frameUnit != dt) {
    engine::Log::Line("replay: a frame of " + std::to_string(dt) +
                      " s is not a whole number of frame units; the replay will not match");
  }
  replay.frames.push_back(units ? units : 1);
  countedFrame_ = Time::frameCount;
}

// A press inside a frame belongs to that frame's update; one between frames (a click the
// window delivered) comes after the last frame, before the next.
void ReplayRecorder::OnTap(ReplayTap tap) {
  if (finished_) return;
  const auto recorded = static_cast<uint32_t>(replay.frames.size());
  const bool inFrame = Time::frameCount != lateFrame_ && Time::deltaTime > 0;
  if (inFrame) {
    // With 10 frames recorded, a press in a frame already counted belongs to index 9; if Update
    // has yet to run, the frame will become index 10.
    tap.frame = countedFrame_ == Time::frameCount ? recorded - 1 : recorded;
  } else if (recorded > 0) {
    tap.frame = recorded - 1;
    tap.afterFrame = true;
  }
  replay.taps.push_back(std::move(tap));
}

void ReplayRecorder::LateUpdate() {
  lateFrame_ = Time::frameCount;
  if (finished_) return;
  const GameManager* gm = GameManager::instance;
  if (!gm) return;
  if (gm->levelCompleted()) {
    replay.outcome = ReplayOutcome::Completed;
  } else if (gm->levelFailed()) {
    replay.outcome = ReplayOutcome::Failed;
  } else if (gm->saveMeOpen()) {
    replay.outcome = ReplayOutcome::TimedOut;
  } else {
    return;
  }
  replay.score = gm->lastScore();
  Finish();
}

void ReplayRecorder::Finish() {
  finished_ = true;
  if (car_ && car_->physicsBody) {
    replay.endPosition = car_->physicsBody->transform().position();
    replay.endRotation = car_->physicsBody->transform().rotation();
  }
  // Detached before the callback runs, so listeners that the callback installs are not wiped.
  LetGo();
  if (onFinished) onFinished(replay);
}

void ReplayRecorder::LetGo() {
  if (car_ && car_->inputListener == this) car_->inputListener = nullptr;
  GearManager::onPress = nullptr;
  PathCamera::onSkip = nullptr;
  GameManager::onCameraButton = nullptr;
  engine::ObjectPicker::onClick = nullptr;
}

void ReplayRecorder::OnDestroy() {
  // After Finish the callbacks may belong to someone else, so they are not cleared twice.
  if (!finished_) LetGo();
}

}  // namespace game
