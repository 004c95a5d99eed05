#pragma once
// Plays a replay in the level it was recorded in: the car drives by the recorded input
// record, the gear presses come at their recorded moments, and the loop that steps the game
// runs the recorded frame times (ReplayClock). When the level's outcome is known it is
// compared with the recorded one: the same outcome, score and final placement, to the bit,
// is a match. How fast it plays is the level flow's: slowed for a closer look, or hurried to
// its end (the back key).
#include <functional>

#include "driving/CarInput.h"
#include "engine/core/Component.h"
#include "replay/Replay.h"

namespace game {

class GearManager;
class vehicleController;

class ReplayPlayer : public engine::Component, public CarInputSource {
 public:
  static inline ReplayPlayer* instance = nullptr;
  static constexpr float kSlowMotion = 0.25f;

  Replay replay;
  std::function<void(const ReplayPlayer&)> onEnded;

  void Drive(vehicleController* car);
  bool FillCarInput(CarInput& input) override;

  bool ended() const { return ended_; }
  bool matches() const { return matches_; }
  ReplayOutcome outcome() const { return outcome_; }
  int score() const { return score_; }
  // The recorded frames not yet played.
  size_t framesLeft() const {
    return frame_ < replay.frames.size() ? replay.frames.size() - frame_ : 0;
  }
  float NextFrameSeconds() const { return replay.FrameSeconds(frame_); }
  // 1, or kSlowMotion; and whether the replay is hurried to its end.
  float speed() const;
  bool hurrying() const;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void PressDue(bool includingAfter, uint32_t frame);
  void Press(const ReplayTap& tap);
  void ShowWheel(const CarInput& input);
  void End();

  vehicleController* car_ = nullptr;
  GearManager* gears_ = nullptr;
  size_t frame_ = 0, step_ = 0, tap_ = 0;
  uint64_t id_ = 0;  // which player this is, for presses due after its frame
  bool ended_ = false, matches_ = false;
  ReplayOutcome outcome_ = ReplayOutcome::Unfinished;
  int score_ = 0;
};

}  // namespace game
