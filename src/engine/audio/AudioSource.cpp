/*
 * Keeps a source's settings and forwards them to the current backend under a unique id. Settings
 * changed before a sound starts are held here and handed over by Play, since the setters reach the
 * backend only while started_ is set. Stop clears that flag, so a later Stop, Pause or volume
 * change stays local. A clip that runs out does not clear it; isPlaying asks the backend for that.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

namespace {
AudioSourceId NextId() {
  static AudioSourceId next = 0;
  return ++next;
}
}  // namespace

AudioSource::AudioSource() : id_(NextId()) {}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (started_) Audio::backend().SetVolume(id_, EffectiveVolume());
}

void AudioSource::SetPitch(float p) {
  pitch_ = p;
  if (started_) Audio::backend().SetPitch(id_, pitch_);
}

void AudioSource::SetLoop(bool on) {
  loop_ = on;
  if (started_) Audio::backend().SetLoop(id_, loop_);
}

void AudioSource::SetMute(bool on) {
  mute_ = on;
  if (started_) Audio::backend().SetVolume(id_, EffectiveVolume());
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  paused_ = false;
  started_ = true;
  Audio::backend().Play(id_, clip, {EffectiveVolume(), pitch_, loop_});
}

void AudioSource::Stop() {
  paused_ = false;
  if (!started_) return;
  started_ = false;
  Audio::backend().Stop(id_);
}

void AudioSource::Pause() {
  if (!started_ || paused_) return;
  paused_ = true;
  Audio::backend().SetPaused(id_, true);
}

void AudioSource::UnPause() {
  if (!started_ || !paused_) return;
  paused_ = false;
  Audio::backend().SetPaused(id_, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  started_ = true;
  // The volume is fixed at this call: 0.5 with a scale of 0.6 passes 0.3, and a negative scale
  // counts as 0.
  Audio::backend().PlayOneShot(id_, std::move(oneShot),
                               EffectiveVolume() * std::max(volumeScale, 0.0f));
}

bool AudioSource::isPlaying() const {
  return started_ && !paused_ && Audio::backend().IsPlaying(id_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
