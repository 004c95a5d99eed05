/*
 * Stores the clamped master volume, which Audio::SetBackend reads for each new backend.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

void AudioListener::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  Audio::backend().SetMasterVolume(volume_);
}

}  // namespace engine
