#pragma once
// Plays nothing, but keeps the books: how often each clip was started (by clip name), the
// volumes last set, and whether a source is still "playing". A clip that does not loop
// plays for its length on the game clock.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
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
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }

  // Plays and one-shots started for clips of this name.
  int playCount(const std::string& clipName) const;
  int totalPlays() const { return totalPlays_; }
  float masterVolume() const { return masterVolume_; }
  // The volume the source's voice last had; -1 for a source not played since its last Stop.
  float volumeOf(AudioSourceId source) const;

 private:
  struct Sound {
    double endsAt;  // game clock; never for a loop
    bool loop;
  };
  struct Voice {
    Sound main{0, false};
    bool hasMain = false;
    std::vector<Sound> oneShots;
    float volume = 1;
    bool paused = false;
    double pausedAt = 0;
  };
  static bool Sounding(const Sound& s, double now) { return s.loop || now < s.endsAt; }

  std::map<AudioSourceId, Voice> voices_;
  std::map<std::string, int, std::less<>> plays_;
  int totalPlays_ = 0;
  float masterVolume_ = 1;
};

}  // namespace engine
