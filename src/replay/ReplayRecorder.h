#pragma once
// Records the level's run as it is played: every frame's length, the car's input record of
// every physics step, the gear presses and the taps on objects with the moment they came in, and
// every few steps where the car is (for a ghost). When the level's outcome is known (parked,
// crashed, out of time) the replay is complete and handed to onFinished.
#include <functional>

#include "driving/CarInput.h"
#include "engine/core/Component.h"
#include "replay/Replay.h"

namespace game {

class vehicleController;

class ReplayRecorder : public engine::Component, public CarInputListener {
 public:
  Replay replay;  // its header is filled by the scene; the recording adds the rest
  std::function<void(const Replay&)> onFinished;

  void Watch(vehicleController* car);
  bool finished() const { return finished_; }

  void OnCarInput(const CarInput& input) override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnTap(ReplayTap tap);
  void Finish();
  void LetGo();

  vehicleController* car_ = nullptr;
  int countedFrame_ = -1;  // the engine frame last counted into the replay
  int lateFrame_ = -1;     // the engine frame whose late update has run
  bool finished_ = false;
};

// The car's physical body as a ghost's place.
GhostPlace PlaceOf(const vehicleController& car);

}  // namespace game
