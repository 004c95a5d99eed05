#pragma once
// What the driving components ask of the gameplay scene's level controller. The level
// controller (GameManager) derives from LevelHooks and publishes itself in `instance` while
// it lives; without one every call below is skipped.
namespace engine {
class GameObject;
}

namespace game {

class LevelHooks {
 public:
  static inline LevelHooks* instance = nullptr;
  // Gives one of a car's two bodies the component that fails the level on an obstacle
  // contact (HitDetector). Set once by the level code; the car calls it while it builds.
  static inline void (*attachHitDetector)(engine::GameObject* body) = nullptr;

  virtual ~LevelHooks() = default;

  virtual void StartGame() {}   // the intro flight is over: the level begins
  virtual void OnParkGear() {}  // park was engaged: check whether the car is in the bay
  virtual void ShowOrHideDriveHand(bool) {}  // the first level's hint on the drive button
  virtual void HideHandForPark() {}          // the first level's hint on the park button
  // The player's keys and taps act on the run: not while a recorded run plays back, which
  // presses the gears and skips the flight as its run did.
  virtual bool TakesPlayerControls() const { return true; }

  // Overlay shown only in the camera's inside view.
  engine::GameObject* inview = nullptr;
};

}  // namespace game
