#pragma once
// What turns AudioSource requests into sound: the SDL mixer on a real device, the null
// backend in tests and headless runs. Each AudioSource is one voice, known by its id, plus
// any number of one-shots that belong to it. Volumes given here already include the
// source's mute; the master volume applies on top of them.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

using AudioSourceId = uint64_t;

struct AudioVoice {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the source's voice from the beginning of `clip`, replacing what it played.
  virtual void Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                    const AudioVoice& voice) = 0;
  // Plays `clip` once alongside the voice; Stop ends it too.
  virtual void PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                           float volume) = 0;
  virtual void Stop(AudioSourceId source) = 0;
  virtual void SetPaused(AudioSourceId source, bool paused) = 0;
  virtual void SetVolume(AudioSourceId source, float volume) = 0;
  virtual void SetPitch(AudioSourceId source, float pitch) = 0;
  virtual void SetLoop(AudioSourceId source, bool loop) = 0;
  // The voice or a one-shot of the source is sounding (not paused).
  virtual bool IsPlaying(AudioSourceId source) const = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine
