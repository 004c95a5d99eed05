#pragma once
// A translucent car that drives a recorded run alongside the player: it follows the replay's
// track, a place every few physics steps, counting the steps of this run from the level's
// start, so it is where the recorded car was at the same moment. It has no collider and no
// part in the level: nothing touches it and it touches nothing.
#include <vector>

#include "engine/core/Component.h"
#include "replay/Replay.h"

namespace game {

struct VehicleData;

class Ghost : public engine::Component {
 public:
  std::vector<GhostPlace> track;
  int trackEvery = Replay::kTrackEvery;
  engine::Vec3 bodyOffset{0, 0, 0};  // the physical body's place in the model (wheel centres)

  // The place at `steps` physics steps into the run: between two recorded places, in line.
  GhostPlace PlaceAt(double steps) const;
  int steps() const { return steps_; }

  void FixedUpdate() override;
  void Update() override;

 private:
  int steps_ = 0;
};

// The ghost of `replay` in the look of `vehicle`, see-through, casting no shadow.
engine::GameObject* BuildGhost(const Replay& replay, const VehicleData& vehicle);

}  // namespace game
