/*
 * Holds the one current backend in a static slot that is filled on first use and refilled on every
 * replacement.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& Slot() {
  static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  return backend;
}
}  // namespace

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  Slot() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  // A new backend has not heard earlier volume changes, so it is told now.
  Slot()->SetMasterVolume(AudioListener::volume());
}

AudioBackend& Audio::backend() { return *Slot(); }

void Audio::Reset() {
  AudioListener::SetVolume(1);
  SetBackend(nullptr);
}

}  // namespace engine
