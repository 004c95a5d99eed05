#pragma once
// The game's sound clips, synthesised once at start-up and fetched by name:
//   "click"    a button press                 "beep"    a countdown beep
//   "star"     a star collected               "coin"    a coin collected
//   "explode"  an explosion                   "crash"   the car hitting something
//   "brake"    a tyre squeal                  "switchIn", "switchOut": a floor switch
//                                             pressed and let up
//   "idle", "rev", "reverse": engine loops (idling, driving, reversing) that repeat
//   seamlessly; the game sets the rev loop's volume from the accelerator.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

class Sounds {
 public:
  // Makes every clip (once; later calls do nothing).
  static void Synthesise();
  // The clip of this name (synthesising the set on first use), or null for an unknown name.
  static std::shared_ptr<engine::AudioClip> Get(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace game
