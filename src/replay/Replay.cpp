/*
 * Names a run's outcome, adds up its play time and ranks two runs.
 */
#include "replay/Replay.h"

namespace game {

const char* ReplayOutcomeName(ReplayOutcome outcome) {
  switch (outcome) {
    case ReplayOutcome::Completed:
      return "completed";
    case ReplayOutcome::Failed:
      return "failed";
    case ReplayOutcome::TimedOut:
      return "continue offer";
    case ReplayOutcome::Unfinished:
      return "unfinished";
  }
  // Reached only by a value outside the enum.
  return "unfinished";
}

double Replay::Seconds() const {
  double total = 0;
  // Frames of 4, 4 and 8 units at 1/240 s add up to 16/240 s.
  for (uint32_t units : frames) total += static_cast<double>(units) * frameUnit;
  return total;
}

bool BetterRun(const Replay& a, const Replay& b) {
  const bool aDone = a.outcome == ReplayOutcome::Completed,
             bDone = b.outcome == ReplayOutcome::Completed;
  if (aDone != bDone) return aDone;
  if (a.score != b.score) return a.score > b.score;
  // Runs equal in all three compare false either way round, so a tie does not replace a kept run.
  return a.steps.size() < b.steps.size();
}

}  // namespace game
