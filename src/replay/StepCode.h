#pragma once
// The parts of a replay file that change with every physics step, packed in bits: the car's
// input record and the ghost's track.
//
// The input record is coded as runs of equal steps. A run is its length and how its step
// differs from the step before: the gear and the three flags only when one of them changed,
// then the steering, the wheel (unless it stands where the steering turns it) and the pedals
// as the change in grid steps (the car drives by a record on its input grid, see CarInput.h).
// A held key costs one run; the autopilot's steering, a little different every step, a few
// bits a step.
//
// The track keeps the car's place to the centimetre and its heading to the hundredth of a
// degree, each coded as how much its change differs from the change before: a car moving
// steadily costs a few bits a place.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "driving/CarInput.h"
#include "replay/Replay.h"

namespace game {

struct PackedBits {
  uint64_t count = 0;  // runs of steps, or places
  std::vector<uint8_t> bytes;
};

PackedBits PackSteps(const std::vector<CarInput>& steps);
// Adds the steps to `out`; the first thing wrong, or nothing. At most `limit` steps in all.
std::optional<std::string> UnpackSteps(const PackedBits& packed, size_t limit,
                                       std::vector<CarInput>& out);

PackedBits PackTrack(const std::vector<GhostPlace>& track);
std::optional<std::string> UnpackTrack(const PackedBits& packed, std::vector<GhostPlace>& out);

}  // namespace game
