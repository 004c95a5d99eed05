/*
 * Keeps a voice per source with the end times of its sounds on the game clock, and answers
 * IsPlaying by comparing them with the present. Play and PlayOneShot create the voice, the setters
 * change it only if it exists, and Stop drops it. The play counts are kept apart and survive Stop.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void NullAudioBackend::Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                            const AudioVoice& voice) {
  if (!clip) return;
  Voice& v = voices_[source];
  // A 2-second clip started at 10 ends at 12; one-shots already in the voice are left alone.
  v.main = {Time::time + clip->length(), voice.loop};
  v.hasMain = true;
  v.volume = voice.volume;
  v.paused = false;
  ++plays_[clip->name];
  ++totalPlays_;
}

void NullAudioBackend::PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                                   float) {
  if (!clip) return;
  Voice& v = voices_[source];
  // Ended one-shots are dropped here so the list does not grow with each call.
  std::erase_if(v.oneShots, [](const Sound& s) { return !Sounding(s, Time::time); });
  v.oneShots.push_back({Time::time + clip->length(), false});
  ++plays_[clip->name];
  ++totalPlays_;
}

void NullAudioBackend::Stop(AudioSourceId source) { voices_.erase(source); }

void NullAudioBackend::SetPaused(AudioSourceId source, bool paused) {
  auto it = voices_.find(source);
  // Repeating the same state must not overwrite pausedAt or shift the end times twice.
  if (it == voices_.end() || it->second.paused == paused) return;
  Voice& v = it->second;
  v.paused = paused;
  if (paused) {
    v.pausedAt = Time::time;
    return;
  }
  // The time spent paused does not count towards the sounds' lengths.
  const double away = Time::time - v.pausedAt;
  // Paused at 3 and resumed at 8, a sound due to end at 5 now ends at 10.
  v.main.endsAt += away;
  for (Sound& s : v.oneShots) s.endsAt += away;
}

void NullAudioBackend::SetVolume(AudioSourceId source, float volume) {
  if (auto it = voices_.find(source); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::SetPitch(AudioSourceId, float) {}

// A 2-second loop started at 10 ends at 12 if unlooped at 11, but at 15 if unlooped at 15.
void NullAudioBackend::SetLoop(AudioSourceId source, bool loop) {
  auto it = voices_.find(source);
  if (it == voices_.end() || !it->second.hasMain) return;
  // The books do not follow the position inside a loop: turning it off ends the clip now.
  if (it->second.main.loop && !loop)
    it->second.main.endsAt = std::max(it->second.main.endsAt, Time::time);
  it->second.main.loop = loop;
}

bool NullAudioBackend::IsPlaying(AudioSourceId source) const {
  const auto it = voices_.find(source);
  if (it == voices_.end() || it->second.paused) return false;
  const Voice& v = it->second;
  if (v.hasMain && Sounding(v.main, Time::time)) return true;
  return std::any_of(v.oneShots.begin(), v.oneShots.end(),
                     [](const Sound& s) { return Sounding(s, Time::time); });
}

int NullAudioBackend::playCount(const std::string& clipName) const {
  const auto it = plays_.find(clipName);
  return it == plays_.end() ? 0 : it->second;
}

float NullAudioBackend::volumeOf(AudioSourceId source) const {
  const auto it = voices_.find(source);
  return it == voices_.end() ? -1.0f : it->second.volume;
}

}  // namespace engine
