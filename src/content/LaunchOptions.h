#pragma once
// What the command line asked of this run, for the scenes that care (the autopilot, a run that
// ends as soon as the level's outcome is known).

namespace game {

struct LaunchOptions {
  static inline bool autopilot = false;
  // A scripted run plays on after a level's outcome: the script leads the player on.
  static inline bool scripted = false;
  static inline bool headless = false;
  // Headless with no screenshot: no picture is ever shown, so the painted interface pictures
  // keep their size but are left blank. Headless runs never play a sound (see Sounds).
  static inline bool nothingShown = false;
  // Set by the level when its outcome is final; a headless autopilot run stops then.
  static inline bool stopRequested = false;
};

}  // namespace game
