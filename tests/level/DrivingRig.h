#pragma once
// The gameplay scene of a fresh store (level 1 of mode 1, vehicle 1) driven as a player
// drives it: the intro ended, the gear buttons pressed, the pedal axis written every frame,
// with the real car and physics.
#include <algorithm>
#include <cmath>

#include "LevelRig.h"
#include "content/Scenes.h"
#include "driving/GearManager.h"
#include "driving/PathCamera.h"
#include "driving/vehicleController.h"
#include "engine/audio/NullAudioBackend.h"

namespace leveltest {

struct DrivingTest : ::testing::Test {
  Host host{1.0f / 50.0f};
  GameManager* gm = nullptr;
  game::GearManager* gears = nullptr;
  game::vehicleController* car = nullptr;
  NullAudioBackend* audio = nullptr;

  DrivingTest() {
    Log::SetQuiet(true);
    Input::Reset();
    auto backend = std::make_unique<NullAudioBackend>();
    audio = backend.get();
    Audio::SetBackend(std::move(backend));
    RunReport::Clear();
    GameData::ResetRunValues();
    GameManager::noOfRateTimeAsk = 0;
    game::JAllCalls::instance = nullptr;
    game::JNotification::instance = nullptr;
    game::RegisterScenes();
  }
  ~DrivingTest() override {
    Time::timeScale = 1;
    Input::Reset();
  }

  // Loads the level, ends the intro and engages drive.
  void Start() {
    ASSERT_TRUE(host.LoadScene("InGame"));
    host.Step();
    gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
    if (auto* flight = FindObjectOfType<game::PathCamera>()) flight->StartGame();
    host.Step();
    gears = FindObjectOfType<game::GearManager>();
    car = FindObjectOfType<game::vehicleController>();
    ASSERT_NE(gears, nullptr);
    ASSERT_NE(car, nullptr);
    Shift(&game::GearManager::OnDrive);
  }
  // A gear button, and the knob's travel.
  void Shift(void (game::GearManager::*button)()) {
    (gears->*button)();
    host.StepSeconds(0.5f);
  }
  Vec3 CarAt() const { return car->physicsBody->transform().position(); }

  // Drives along the car's nose (or tail, in reverse) easing to a stop `distance` metres on.
  // The accelerator alone: the tyres' grip stops the car once it is let go.
  void DriveFor(float distance, float cruise = 4) {
    const Vec3 from = CarAt();
    for (int i = 0; i < 2000; ++i) {
      const float left = distance - glm::distance(CarAt(), from);
      const float speed = std::abs(car->zVel);
      if (left <= 0.05f && speed < 0.08f) break;
      const float wanted = std::clamp(left * 0.8f, 0.0f, cruise);
      host.SetAxis("Vertical", std::clamp((wanted - speed) * 0.5f, 0.0f, 1.0f));
      host.Step();
    }
    host.SetAxis("Vertical", 0);
  }
  // Steers toward a point on the ground with the accelerator held, for up to `seconds`.
  void DriveToward(Vec2 target, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / host.dt()); ++i) {
      const Vec3 p = CarAt();
      const Vec3 f = car->physicsBody->transform().forward();
      const float want = std::atan2(target.x - p.x, target.y - p.z);
      const float have = std::atan2(f.x, f.z);
      host.SetAxis("Horizontal",
                   std::clamp(DeltaAngle(have * kRad2Deg, want * kRad2Deg) / 30.0f, -1.0f, 1.0f));
      host.SetAxis("Vertical", 0.6f);
      host.Step();
      if (gm->levelFailed() || gm->crashHolding()) break;
    }
    host.SetAxis("Horizontal", 0);
    host.SetAxis("Vertical", 0);
    // A crash is held on screen a moment before its page opens.
    host.StepUntil([&] { return !gm->crashHolding(); }, 200);
  }
  // From the start marker to the middle of the bay (level 1 of mode 1: 25 m straight ahead).
  void DriveIntoBay() { DriveFor(24.6f); }
};

}  // namespace leveltest
