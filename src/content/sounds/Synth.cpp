/*
 * Supplies the signal sources and the sample buffer from which clips are made. A Synth starts as
 * zeros, Add sums voices into it, MakeLoop and Normalise rework the whole buffer, and Finish moves
 * it into a clip. Oscillators and noise carry state from sample to sample, so a voice must be
 * called once per sample, in order.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace game {

float Oscillator::Next(float hertz) {
  const double p = phase_;
  phase_ += static_cast<double>(hertz) / rate_;
  // Keeps only the fraction of a turn, so precision does not fade over a long clip: 0.75 plus a
  // step of 0.5 becomes 0.25.
  phase_ -= std::floor(phase_);
  switch (wave_) {
    case Wave::Sine:
      return static_cast<float>(std::sin(p * 6.283185307179586));
    case Wave::Square:
      return p < 0.5 ? 1.0f : -1.0f;
    case Wave::Saw:
      return static_cast<float>(2 * p - 1);
    case Wave::Triangle:
      return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
  }
  return 0;
}

float Noise::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  // The upper 24 bits, divided by 2^23 and shifted down, span -1 to just under 1.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Noise::NextSmoothed(float smoothing) {
  // Each output mixes the previous one with new noise: from 0, with smoothing 0.8 and a noise
  // value of 1, the result is 0.2.
  last_ = last_ * smoothing + Next() * (1 - smoothing);
  return last_;
}

Synth::Synth(float seconds)
    : samples_(static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * kSampleRate)), 0.0f) {}

void Synth::Add(float start, float length, const std::function<float(float)>& voice) {
  if (silent) return;
  const auto first = static_cast<size_t>(std::max(0L, std::lround(start * kSampleRate)));
  size_t end = samples_.size();
  if (length >= 0)
    end = std::min(end, first + static_cast<size_t>(std::lround(length * kSampleRate)));
  for (size_t i = first; i < end; ++i)
    samples_[i] += voice(static_cast<float>(i - first) / static_cast<float>(kSampleRate));
}

void Synth::Normalise(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // Avoids dividing by zero when the buffer is empty or silent.
  if (loudest < 1e-9f) return;
  const float k = peak / loudest;
  for (float& s : samples_) s *= k;
}

void Synth::MakeLoop(float seconds) {
  // Capped at half the buffer so that head and tail never overlap.
  const size_t n = std::min(samples_.size() / 2, static_cast<size_t>(seconds * kSampleRate));
  if (n == 0) return;
  // The tail fades into the head; the head then stands for both, and the tail is cut.
  const size_t tail = samples_.size() - n;
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    // At i = 0 the head is purely the first tail sample, which originally followed the sample that
    // now ends the loop, so the wrap carries straight on.
    samples_[i] = samples_[i] * t + samples_[tail + i] * (1 - t);
  }
  samples_.resize(tail);
}

std::shared_ptr<engine::AudioClip> Synth::Finish(std::string name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = std::move(name);
  clip->samples = std::move(samples_);
  clip->sampleRate = kSampleRate;
  // The samples now belong to the clip, so the synth is left empty.
  samples_.clear();
  return clip;
}

float Synth::Pluck(float t, float attack, float perSecond) {
  if (t < attack) return attack > 0 ? t / attack : 1;
  return Decay(t - attack, perSecond);
}

}  // namespace game
