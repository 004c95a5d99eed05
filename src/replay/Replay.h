#pragma once
// A recorded run: the level, vehicle and seed it started from, the frame times the game ran
// with, the car's input record of every physics step, the gear presses and taps, a coarse track of
// the car for a ghost, and how the run ended. The game is deterministic, so playing the same
// frames and inputs from the same start gives the same run again.
#include <cstdint>
#include <string>
#include <vector>

#include "driving/CarInput.h"
#include "engine/core/MathUtil.h"
#include "replay/ObjectPath.h"

namespace game {

enum class ReplayOutcome : uint8_t { Completed, Failed, TimedOut, Unfinished };
const char* ReplayOutcomeName(ReplayOutcome outcome);  // "completed", "failed", ...

// A press that changes the run, in a frame: during the frame's update, or after it (a click
// between frames). A press of the gear selector's D, R or P button, the intro flight skipped,
// the camera button (what is in view decides which debris is cleared away), or a tap on an
// object of the scene (a crate or a zombie bursts).
struct ReplayTap {
  static constexpr char kSkip = 'S';    // the intro flight skipped
  static constexpr char kCamera = 'C';  // the camera button
  static constexpr char kObject = 'O';  // a tap on `object`

  uint32_t frame = 0;
  bool afterFrame = false;
  char gate = 'D';  // 'D', 'R', 'P', kSkip, kCamera or kObject
  ObjectPath object;
  bool operator==(const ReplayTap&) const = default;
};

// Where the car was, for a ghost: every Replay::trackEvery physics steps.
struct GhostPlace {
  engine::Vec3 position{0, 0, 0};
  float yaw = 0;  // degrees about world up, 0 facing world +z
  bool operator==(const GhostPlace&) const = default;
};

struct Replay {
  static constexpr uint16_t kFormatVersion = 3;
  static constexpr uint16_t kTrackEvery = 10;  // steps between ghost places (0.2 s at 50 Hz)

  std::string gameVersion;
  int mode = 1, level = 1, vehicle = 0;
  uint32_t levelChecksum = 0;              // of the level file the run was played on
  uint32_t seed = 0;                       // the run's seed
  uint32_t randomState[4] = {1, 0, 0, 0};  // the game's generator as the level was built
  double clock = 0, fixedClock = 0;  // the game clock and the physics clock as the level was built
  float fixedStep = 0.02f;
  float frameUnit = 1.0f / 60;  // every frame lasted a whole number of these
  uint16_t trackEvery = kTrackEvery;

  std::vector<uint32_t> frames;  // each frame's length in frame units (paused frames left out)
  std::vector<CarInput> steps;   // one per physics step
  std::vector<ReplayTap> taps;
  std::vector<GhostPlace> track;

  // How the run ended.
  ReplayOutcome outcome = ReplayOutcome::Unfinished;
  int score = 0;
  engine::Vec3 endPosition{0, 0, 0};  // the car's physical body at the end
  engine::Quat endRotation{1, 0, 0, 0};

  float FrameSeconds(size_t frame) const { return static_cast<float>(frames[frame]) * frameUnit; }
  // Seconds of play the replay covers.
  double Seconds() const;
};

// Better runs: completed before anything else, then the higher score, then the shorter.
bool BetterRun(const Replay& a, const Replay& b);

}  // namespace game
