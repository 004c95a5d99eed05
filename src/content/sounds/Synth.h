#pragma once
// A small sound synthesiser for the game's clips: a buffer of mono samples that voices are
// mixed into, each voice a function of its own time. Oscillators keep their phase, so a
// frequency may glide without clicks; the noise is a fixed sequence, so every run of the
// game makes the same sounds.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

class Oscillator {
 public:
  enum class Wave { Sine, Square, Saw, Triangle };
  explicit Oscillator(Wave wave = Wave::Sine, int sampleRate = 44100)
      : wave_(wave), rate_(sampleRate) {}
  // The next sample at `hertz`, -1..1.
  float Next(float hertz);

 private:
  Wave wave_;
  int rate_;
  double phase_ = 0;  // in turns, 0..1
};

class Noise {
 public:
  explicit Noise(uint32_t seed = 12345) : state_(seed ? seed : 1) {}
  float Next();  // white, -1..1
  // Low-passed: `smoothing` near 1 gives a dull rumble, 0 plain white noise.
  float NextSmoothed(float smoothing);

 private:
  uint32_t state_;
  float last_ = 0;
};

class Synth {
 public:
  static constexpr int kSampleRate = 44100;

  // Silent: clips keep their length but no voice is computed (a run nobody hears).
  static inline bool silent = false;

  explicit Synth(float seconds);

  // Mixes `voice(t)` (t: seconds since `start`) into the buffer for `length` seconds
  // (-1: to the end).
  void Add(float start, float length, const std::function<float(float)>& voice);
  // Scales the clip so its loudest sample is `peak` (a silent clip stays silent).
  void Normalise(float peak = 0.9f);
  // Blends the last `seconds` into the first, so a loop joins without a click.
  void MakeLoop(float seconds);
  std::shared_ptr<engine::AudioClip> Finish(std::string name);

  static float Decay(float t, float perSecond) { return std::exp(-t * perSecond); }
  // Rises over `attack` seconds, then falls off at `perSecond`.
  static float Pluck(float t, float attack, float perSecond);

 private:
  std::vector<float> samples_;
};

}  // namespace game
