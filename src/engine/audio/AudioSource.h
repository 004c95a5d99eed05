#pragma once
// Plays clips from a scene object. A source that is disabled, or whose object is inactive,
// does not play; disabling or destroying it stops its sound. With playOnAwake it plays its
// clip each time it becomes enabled.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();

  std::shared_ptr<AudioClip> clip;
  bool playOnAwake = true;

  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float p);
  bool loop() const { return loop_; }
  void SetLoop(bool on);
  bool mute() const { return mute_; }
  void SetMute(bool on);

  // Starts `clip` from the beginning (also ends a pause).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays `oneShot` once on top of whatever this source plays, at volume * volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  bool isPlaying() const;
  AudioSourceId id() const { return id_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

  AudioSourceId id_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool paused_ = false;
  bool started_ = false;  // Play or PlayOneShot since the last Stop
};

}  // namespace engine
