/*
 * Feeds a recorded run back into the live level. Drive makes the player the car's input source, so
 * the car pulls one recorded step per call of FillCarInput, while Update and LateUpdate walk the
 * recorded frames and release the presses that belong to them. Frames, steps and taps each have
 * their own cursor, and these only move forward. Once the level reports an outcome, LateUpdate
 * notes it with the score, and End does the comparison a single time.
 */
#include "replay/ReplayPlayer.h"

#include <algorithm>
#include <bit>

#include "content/LaunchOptions.h"
#include "driving/GearManager.h"
#include "driving/PathCamera.h"
#include "driving/SteeringWheel.h"
#include "driving/vehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/window/ObjectPicker.h"
#include "level/GameManager.h"
#include "replay/LevelReplay.h"

namespace game {

using engine::Time;

namespace {

// Compares bit patterns rather than values: 0.0 and -0.0 count as different here, though == calls
// them equal.
bool SameBits(engine::Vec3 a, engine::Vec3 b) {
  for (int i = 0; i < 3; ++i)
    if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i])) return false;
  return true;
}

bool SameBits(engine::Quat a, engine::Quat b) {
  return std::bit_cast<uint32_t>(a.w) == std::bit_cast<uint32_t>(b.w) &&
         SameBits({a.x, a.y, a.z}, {b.x, b.y, b.z});
}

}  // namespace

void ReplayPlayer::Awake() {
  static uint64_t players = 0;
  id_ = ++players;
  instance = this;
}

void ReplayPlayer::OnDestroy() {
  // Both checks leave alone a newer player, or another input source, that has already taken this
  // one's place.
  if (instance == this) instance = nullptr;
  if (car_ && car_->inputSource == this) car_->inputSource = nullptr;
  EndLevelReplay();
}

void ReplayPlayer::Drive(vehicleController* car) {
  car_ = car;
  if (car_) car_->inputSource = this;
}

// Past its last recorded step the car is left standing: brake held, in the recorded gear.
bool ReplayPlayer::FillCarInput(CarInput& input) {
  if (step_ < replay.steps.size()) {
    input = replay.steps[step_++];
  } else {
    input = replay.steps.empty() ? CarInput{} : replay.steps.back();
    // hasWheel keeps its recorded value, so the wheel's picture is turned back to the centre too.
    input.steer = input.wheel = input.throttle = 0;
    input.brake = 1;
  }
  ShowWheel(input);
  return true;
}

// The wheel's picture turns as the recorded one did.
void ReplayPlayer::ShowWheel(const CarInput& input) {
  SteeringWheel* wheel = SteeringWheel::instance;
  if (!wheel || !input.hasWheel) return;
  wheel->wheelBeingHeld = true;
  // A recorded wheel of -0.5 gives an angle of -100.
  wheel->wheelAngle = input.wheel * 200;
}

// Releases taps in recorded order and stops at the first that is not due. For frame 7, Update's
// call takes what is left from frames up to 6 and the presses inside 7; the call posted by
// LateUpdate adds those marked afterFrame.
void ReplayPlayer::PressDue(bool includingAfter, uint32_t frame) {
  if (!gears_) gears_ = engine::FindObjectOfType<GearManager>();
  while (tap_ < replay.taps.size()) {
    const ReplayTap& t = replay.taps[tap_];
    const bool due = t.frame < frame || (t.frame == frame && (includingAfter || !t.afterFrame));
    if (!due) break;
    ++tap_;
    Press(t);
  }
}

// The press as the run had it, on the same thing.
void ReplayPlayer::Press(const ReplayTap& t) {
  switch (t.gate) {
    case ReplayTap::kSkip:
      if (auto* flight = engine::FindObjectOfType<PathCamera>()) flight->StartGame();
      return;
    case ReplayTap::kCamera:
      if (GameManager* gm = GameManager::instance) gm->OnSwitchCamera();
      return;
    case ReplayTap::kObject:
      if (engine::GameObject* o = FindByPath(*engine::Engine::current(), t.object))
        engine::ObjectPicker::Click(o);
      else
        engine::Log::Line("replay: the tapped " + Describe(t.object) + " is not there");
      return;
    default:
      if (gears_) gears_->Press(t.gate);
  }
}

float ReplayPlayer::speed() const {
  const GameManager* gm = GameManager::instance;
  return gm && gm->flow().state() == LevelFlow::State::replaySlow ? kSlowMotion : 1;
}

bool ReplayPlayer::hurrying() const {
  const GameManager* gm = GameManager::instance;
  return gm && gm->flow().state() == LevelFlow::State::replaySkip;
}

void ReplayPlayer::Update() {
  // Paused frames were never recorded, so they must not use one up here.
  if (Time::deltaTime <= 0 || frame_ >= replay.frames.size()) return;
  PressDue(false, static_cast<uint32_t>(frame_));
  // From here frame_ is one past the frame being played, hence the frame_ - 1 in LateUpdate.
  ++frame_;
}

// The presses that came between frames in the run (a click the window delivered) come
// between frames here too: first thing in the next frame, before its physics steps.
void ReplayPlayer::LateUpdate() {
  if (frame_ > 0) {
    const auto frame = static_cast<uint32_t>(frame_ - 1);
    // The posted call may run after this player is gone, so it carries the id instead of `this`
    // and looks the player up again.
    engine::MainThreadQueue::Post([id = id_, frame] {
      if (ReplayPlayer* player = instance; player && player->id_ == id)
        player->PressDue(true, frame);
    });
  }
  if (ended_) return;
  const GameManager* gm = GameManager::instance;
  if (!gm) return;
  // The outcomes are tested in the recorder's order, so both sides name the same ending.
  if (gm->levelCompleted())
    outcome_ = ReplayOutcome::Completed;
  else if (gm->levelFailed())
    outcome_ = ReplayOutcome::Failed;
  else if (gm->saveMeOpen())
    outcome_ = ReplayOutcome::TimedOut;
  else
    return;
  score_ = gm->lastScore();
  End();
}

void ReplayPlayer::End() {
  ended_ = true;
  bool placed = car_ && car_->physicsBody;
  if (placed) {
    const engine::Transform& body = car_->physicsBody->transform();
    placed = SameBits(body.position(), replay.endPosition) &&
             SameBits(body.rotation(), replay.endRotation);
  }
  // An equal ending is not enough: every recorded frame and step must also be used up. A car
  // without a physics body never matches.
  matches_ = outcome_ == replay.outcome && score_ == replay.score && placed &&
             frame_ == replay.frames.size() && step_ == replay.steps.size();
  if (onEnded) onEnded(*this);
  // A replay offers no way to go on: out of time, it ends on the page of a declined offer.
  if (outcome_ == ReplayOutcome::TimedOut && !LaunchOptions::headless)
    if (GameManager* gm = GameManager::instance) gm->OnCloseSaveMe();
}

}  // namespace game
