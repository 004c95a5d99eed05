#pragma once
// The sound device through SDL2_mixer. Each AudioSource gets a mixer channel for its voice
// while it plays; one-shots take free channels of their own. Clips are converted once to
// the device's format (and, for a pitch other than 1, resampled to that speed when the
// voice starts; a pitch change while a voice plays applies from its next Play). The master
// volume is the mixer's. Open() gives null when there is no sound device, and the game
// stays on the silent backend: no device is not an error.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  static std::unique_ptr<SdlAudioBackend> Open();
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
  ~SdlAudioBackend() override;

  void Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
            const AudioVoice& voice) override;
  void PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                   float volume) override;
  void Stop(AudioSourceId source) override;
  void SetPaused(AudioSourceId source, bool paused) override;
  void SetVolume(AudioSourceId source, float volume) override;
  void SetPitch(AudioSourceId source, float pitch) override;
  void SetLoop(AudioSourceId source, bool loop) override;
  bool IsPlaying(AudioSourceId source) const override;
  void SetMasterVolume(float volume) override;

  // Mono float samples as interleaved signed 16-bit frames for a device of `rate` and
  // `channels`, played `pitch` times as fast. Samples beyond -1..1 are clipped.
  static std::vector<int16_t> Convert(const AudioClip& clip, int rate, int channels, float pitch);

 private:
  SdlAudioBackend(int rate, int channels) : rate_(rate), channels_(channels) {}
  struct Converted {
    std::weak_ptr<const AudioClip> clip;
    float pitch;
    std::vector<int16_t> samples;
    Mix_Chunk* chunk;
  };
  struct Channel {
    AudioSourceId source = 0;
    bool voice = false;  // the source's voice, not a one-shot
    const AudioClip* clip = nullptr;
    bool paused = false;  // our own record: the mixer thread may report a pause late
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
  int VoiceChannel(AudioSourceId source) const;
  bool Sounding(int channel) const;
  int FreeChannel() const;
  void Forget();  // drops conversions of clips that are gone

  int rate_;
  int channels_;
  std::vector<Converted> converted_;
  Channel owners_[kChannels];
  std::map<AudioSourceId, AudioVoice> voices_;
};

}  // namespace engine
