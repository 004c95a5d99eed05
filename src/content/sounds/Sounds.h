#pragma once
// The game's sound clips, synthesised once and fetched by name:
//   "click"    a button press                 "beep"    a countdown beep
//   "star"     a star collected               "coin"    a coin collected
//   "explode"  an explosion                   "crash"   the car hitting something
//   "brake"    a tyre squeal                  "switchIn", "switchOut": a floor switch
//                                             pressed and let up
//   "idle", "rev", "reverse": engine loops (idling, driving, reversing) that repeat
//   seamlessly; the game sets the rev loop's volume from the accelerator.
// A windowed run makes them on a thread of its own while the window opens; a clip asked for
// before then is made at once (or waited for, when that thread is making it), so it is
// always whole.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

class Sounds {
 public:
  // Starts making every clip on a thread of its own (once; later calls do nothing).
  static void SynthesiseInBackground();
  // Makes every clip not made yet, here and now.
  static void Synthesise();
  // The clip of this name (made now if it is not yet), or null for an unknown name.
  static std::shared_ptr<engine::AudioClip> Get(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace game
