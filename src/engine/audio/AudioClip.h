#pragma once
// A sound in memory: mono float samples in -1..1 at sampleRate samples per second.
// The game's sounds are synthesised by content code at start-up.
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  std::vector<float> samples;
  int sampleRate = 44100;

  float length() const {  // seconds
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                          : 0.0f;
  }
};

}  // namespace engine
