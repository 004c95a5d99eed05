/*
 * Plays clips on SDL_mixer channels. Open brings up SDL audio and then the mixer, and returns null
 * if either fails. Play and PlayOneShot both pick a channel, get a device-format chunk from
 * ChunkFor and record the owner in owners_, which the per-source calls search later. ChunkFor
 * keeps its conversions in converted_, and the mixer reads those buffers directly, so a channel
 * has to stop before its chunk goes. An owner record outlives its sound and is current only while
 * Mix_Playing agrees.
 */
#include "engine/audio/sdl/SdlAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Clamped first, so out-of-range volumes cannot leave the mixer's 0 to 128 scale: 0.5 gives 64,
// 1.7 gives 128.
int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// On a machine without sound cards ALSA can only fail, and it fills the terminal with its
// complaints while doing so; sound servers are still worth asking.
void SkipAlsaWithoutCards() {
#ifdef __EMSCRIPTEN__
  return;  // the browser's Web Audio is the only driver there
#endif
  if (std::getenv("SDL_AUDIODRIVER")) return;
  std::ifstream cards("/proc/asound/cards");  // missing when the system has no sound at all
  std::string first;
  const bool none =
      !cards || !std::getline(cards, first) || first.find("no soundcards") != std::string::npos;
  // SDL reads the hint when audio is initialised, so this has to run before SDL_InitSubSystem.
  if (none) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,jack");
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  SkipAlsaWithoutCards();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Line(std::string("no sound device (") + SDL_GetError() + "); playing silently");
    return nullptr;
  }
  // Allowing no changes (the last 0) makes SDL convert for the hardware itself, so the mixer keeps
  // the signed 16-bit samples that Convert produces.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    Log::Line(std::string("no sound device (") + Mix_GetError() + "); playing silently");
    // No object exists yet whose destructor would undo the init above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(rate, channels));
}

SdlAudioBackend::~SdlAudioBackend() {
  // Silence every channel before its chunk is freed. Mix_FreeChunk leaves the samples alone, as
  // quick-loaded chunks only borrow them from converted_.
  Mix_HaltChannel(-1);
  for (Converted& c : converted_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<int16_t> SdlAudioBackend::Convert(const AudioClip& clip, int rate, int channels,
                                              float pitch) {
  if (clip.samples.empty() || clip.sampleRate <= 0 || rate <= 0 || channels <= 0) return {};
  // Source samples advanced per output frame. A 22050 Hz clip on a 44100 Hz device at pitch 1
  // steps by 0.5, so 100 samples become 200 frames; at pitch 2 the step is 1 and 100 frames come
  // out.
  const double step = static_cast<double>(clip.sampleRate) * std::max(pitch, 0.05f) / rate;
  const auto frames = static_cast<size_t>(static_cast<double>(clip.samples.size()) / step);
  std::vector<int16_t> out;
  out.reserve(frames * static_cast<size_t>(channels));
  for (size_t i = 0; i < frames; ++i) {
    const double at = static_cast<double>(i) * step;  // linear interpolation between samples
    const size_t k = static_cast<size_t>(at);
    const float a = clip.samples[std::min(k, clip.samples.size() - 1)];
    // Past the end the last sample repeats: with 100 samples, position 99.5 blends sample 99 with
    // itself.
    const float b = clip.samples[std::min(k + 1, clip.samples.size() - 1)];
    const float v =
        std::clamp(a + (b - a) * static_cast<float>(at - static_cast<double>(k)), -1.0f, 1.0f);
    const auto s = static_cast<int16_t>(std::lround(v * 32767.0f));
    for (int c = 0; c < channels; ++c) out.push_back(s);
  }
  return out;
}

void SdlAudioBackend::Forget() {
  std::erase_if(converted_, [](Converted& c) {
    if (!c.clip.expired()) return false;
    // The clip is gone but its sound may still be running from this buffer, so it is cut off
    // before the buffer goes.
    for (int ch = 0; ch < kChannels; ++ch)
      if (Mix_GetChunk(ch) == c.chunk) Mix_HaltChannel(ch);
    Mix_FreeChunk(c.chunk);
    return true;
  });
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
  // Rounding lets close pitches share one conversion and makes the exact comparison below work:
  // 1.02 becomes 1.0, 1.03 becomes 1.05.
  const float p = std::round(std::clamp(pitch, 0.05f, 4.0f) * 20) / 20;  // steps of 0.05
  for (const Converted& c : converted_)
    if (c.clip.lock() == clip && c.pitch == p) return c.chunk;
  Forget();
  Converted c{clip, p, Convert(*clip, rate_, channels_, p), nullptr};
  if (c.samples.empty()) return nullptr;
  // The mixer takes no copy: the chunk points into c.samples, which must stay unmodified as long
  // as the chunk exists.
  c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                              static_cast<Uint32>(c.samples.size() * sizeof(int16_t)));
  if (!c.chunk) return nullptr;
  converted_.push_back(std::move(c));  // the vector's buffer moves with it, unchanged
  return converted_.back().chunk;
}

bool SdlAudioBackend::Sounding(int channel) const {
  // Mix_Playing also counts paused channels, hence the second test. For the same reason
  // FreeChannel does not hand out a paused one.
  return Mix_Playing(channel) && !owners_[channel].paused;
}

int SdlAudioBackend::VoiceChannel(AudioSourceId source) const {
  for (int ch = 0; ch < kChannels; ++ch)
    if (owners_[ch].source == source && owners_[ch].voice && Mix_Playing(ch)) return ch;
  return -1;
}

int SdlAudioBackend::FreeChannel() const {
  for (int ch = 0; ch < kChannels; ++ch)
    if (!Mix_Playing(ch)) return ch;
  return -1;
}

void SdlAudioBackend::Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                           const AudioVoice& voice) {
  if (!clip) return;
  int ch = VoiceChannel(source);
  // A source has at most one voice, so playing again restarts it on the channel it already holds.
  if (ch >= 0)
    Mix_HaltChannel(ch);
  else
    ch = FreeChannel();
  voices_[source] = voice;
  Mix_Chunk* chunk = ChunkFor(clip, voice.pitch);
  if (ch < 0 || !chunk) return;  // every channel busy: this sound is dropped
  owners_[ch] = {source, true, clip.get()};
  // A channel keeps the volume of its previous sound, so it is set before the new one starts.
  Mix_Volume(ch, MixVolume(voice.volume));
  Mix_PlayChannel(ch, chunk, voice.loop ? -1 : 0);
}

void SdlAudioBackend::PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                                  float volume) {
  if (!clip) return;
  const int ch = FreeChannel();
  Mix_Chunk* chunk = ChunkFor(clip, 1);
  if (ch < 0 || !chunk) return;
  // Marked as not a voice, so a later Play or SetVolume of the same source leaves it alone, while
  // Stop and SetPaused still reach it.
  owners_[ch] = {source, false, clip.get()};
  Mix_Volume(ch, MixVolume(volume));
  Mix_PlayChannel(ch, chunk, 0);
}

void SdlAudioBackend::Stop(AudioSourceId source) {
  for (int ch = 0; ch < kChannels; ++ch)
    if (owners_[ch].source == source) {
      Mix_HaltChannel(ch);
      // Finished channels are cleared too, as their old record would otherwise stay until the
      // channel is reused.
      owners_[ch] = {};
    }
  voices_.erase(source);
}

void SdlAudioBackend::SetPaused(AudioSourceId source, bool paused) {
  for (int ch = 0; ch < kChannels; ++ch)
    if (owners_[ch].source == source && Mix_Playing(ch)) {
      owners_[ch].paused = paused;
      if (paused)
        Mix_Pause(ch);
      else
        Mix_Resume(ch);
    }
}

void SdlAudioBackend::SetVolume(AudioSourceId source, float volume) {
  if (auto it = voices_.find(source); it != voices_.end()) it->second.volume = volume;
  if (const int ch = VoiceChannel(source); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlAudioBackend::SetPitch(AudioSourceId source, float pitch) {
  if (auto it = voices_.find(source); it != voices_.end()) it->second.pitch = pitch;
}

void SdlAudioBackend::SetLoop(AudioSourceId source, bool loop) {
  auto it = voices_.find(source);
  // Without a record, before the first Play or after Stop, there is nothing to change.
  if (it == voices_.end() || it->second.loop == loop) return;
  it->second.loop = loop;
  const int ch = VoiceChannel(source);
  if (ch < 0 || loop) return;  // a clip that is playing once cannot be made to repeat
  // The mixer cannot change a running loop; let it end within one more pass of the clip.
  const AudioClip* clip = owners_[ch].clip;
  Mix_ExpireChannel(ch, clip ? static_cast<int>(clip->length() * 1000) : 0);
}

// True for one-shots as well as the voice; a source whose channels are all paused counts as not
// playing.
bool SdlAudioBackend::IsPlaying(AudioSourceId source) const {
  for (int ch = 0; ch < kChannels; ++ch)
    if (owners_[ch].source == source && Sounding(ch)) return true;
  return false;
}

void SdlAudioBackend::SetMasterVolume(float volume) { Mix_MasterVolume(MixVolume(volume)); }

}  // namespace engine
