#pragma once
// The ears of the scene (it sits on the camera) and the master volume of all sound.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static float volume() { return volume_; }
  // Clamped to 0..1; reaches the backend at once.
  static void SetVolume(float v);

 private:
  static inline float volume_ = 1;
};

}  // namespace engine
