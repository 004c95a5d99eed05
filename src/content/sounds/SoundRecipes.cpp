/*
 * Builds each sound by mixing voices into a Synth, scaling the result to a chosen peak and handing
 * the buffer over as a named clip. Voices are sums of oscillators and noise shaped by envelopes
 * over the voice's own time. The lambdas capture oscillators by reference, which works because
 * Synth::Add runs them to the end before it returns. Engine loops take one more step, a
 * cross-fade, before they are scaled.
 */
#include "content/sounds/SoundRecipes.h"

#include <cmath>

#include "content/sounds/Synth.h"

namespace game {

namespace {

using Clip = std::shared_ptr<engine::AudioClip>;
using Wave = Oscillator::Wave;
// Used both as extra length and as fade length in Motor; the two must agree for the finished loop
// to last one second.
constexpr float kLoopFade = 0.1f;

// A motor: firing pulses at `hertz` with a few harmonics and a breath of noise, and an
// optional whine (the reverse gear). Whole-hertz frequencies over one second keep the
// loop seamless even before the cross-fade.
Clip Motor(const char* name, float hertz, float whine, uint32_t seed) {
  // MakeLoop cuts the extra tail off again: 1.1 s is 48510 samples, the fade takes 4410, and 44100
  // remain, exactly one second.
  Synth s(1.0f + kLoopFade);
  Oscillator base(Wave::Saw), second, third(Wave::Triangle), whineOsc;
  Noise breath(seed);
  s.Add(0, -1, [&](float t) {
    const float wobble = 1 + 0.02f * std::sin(t * 6.2831853f * 3);  // an uneven idle
    float v = 0.5f * base.Next(hertz * wobble) + 0.3f * second.Next(hertz * 2 * wobble) +
              0.15f * third.Next(hertz * 3 * wobble) + 0.12f * breath.NextSmoothed(0.8f);
    if (whine > 0) v += 0.18f * whineOsc.Next(whine);
    return v;
  });
  // Comes before Normalise because blending changes sample levels, and the peak must hold for the
  // finished loop.
  s.MakeLoop(kLoopFade);
  s.Normalise(0.8f);
  return s.Finish(name);
}

}  // namespace

Clip SoundRecipes::Click() {
  Synth s(0.05f);
  Oscillator o(Wave::Triangle);
  Noise n(7);
  s.Add(0, -1, [&](float t) {
    // The pitch falls from 1800 Hz to 1200 Hz over the 0.05 s; a longer clip would need a gentler
    // slope, as the frequency reaches zero at 0.15 s.
    return (o.Next(1800 - 12000 * t) * 0.7f + n.Next() * 0.3f) * Synth::Pluck(t, 0.001f, 90);
  });
  s.Normalise(0.8f);
  return s.Finish("click");
}

namespace {

// A floor switch: a short thud of noise under a chirp sweeping from `from` to `to` hertz.
Clip Switch(const char* name, float from, float to) {
  constexpr float kLength = 0.25f;
  Synth s(kLength);
  Oscillator chirp(Wave::Square);
  Noise thud(17);
  s.Add(0, -1, [&](float t) {
    // A linear glide: for 420 to 760 Hz, halfway through at 0.125 s, the chirp is at 590 Hz.
    const float f = from + (to - from) * (t / kLength);
    return 0.45f * chirp.Next(f) * Synth::Pluck(t, 0.004f, 14) +
           0.55f * thud.NextSmoothed(0.35f) * Synth::Pluck(t, 0.001f, 40);
  });
  s.Normalise(0.7f);
  return s.Finish(name);
}

}  // namespace

Clip SoundRecipes::SwitchIn() { return Switch("switchIn", 420, 760); }
Clip SoundRecipes::SwitchOut() { return Switch("switchOut", 700, 360); }

Clip SoundRecipes::Beep() {
  Synth s(0.2f);
  Oscillator o;
  s.Add(0, -1, [&](float t) {
    // Gain climbs over the first 10 ms and falls over the last 10 ms; at t = 0.005 it is 0.5. The
    // 0.2 must match the clip's length.
    const float edge = std::min(1.0f, std::min(t, 0.2f - t) / 0.01f);  // no clicks at the ends
    return o.Next(880) * edge;
  });
  s.Normalise(0.7f);
  return s.Finish("beep");
}

Clip SoundRecipes::Star() {
  Synth s(0.6f);
  const float notes[4] = {1047, 1319, 1568, 2093};  // C6 E6 G6 C7: a bright rising chord
  for (int i = 0; i < 4; ++i) {
    // Fresh oscillators for each note start it at phase zero, and holding them by pointer lets the
    // non-mutable lambda advance them.
    auto o = std::make_shared<Oscillator>();
    auto shimmer = std::make_shared<Oscillator>();
    // Notes enter at 0, 0.07, 0.14 and 0.21 s and all ring on to the end, so they overlap. Each
    // voice's t starts at 0 when its note does.
    s.Add(0.07f * static_cast<float>(i), -1, [o, shimmer, f = notes[i]](float t) {
      return (o->Next(f) + 0.3f * shimmer->Next(f * 2.01f)) * Synth::Pluck(t, 0.005f, 7);
    });
  }
  s.Normalise(0.8f);
  return s.Finish("star");
}

Clip SoundRecipes::Coin() {
  Synth s(0.35f);
  Oscillator o(Wave::Square);
  s.Add(0, -1, [&](float t) {
    const float f = t < 0.07f ? 988 : 1319;  // B5 then E6
    // The envelope is not restarted for the second note; only its decay steepens, so the level
    // steps from about 0.87 to 0.54 at 0.07 s.
    return 0.5f * o.Next(f) * Synth::Pluck(t, 0.002f, t < 0.07f ? 2 : 9);
  });
  s.Normalise(0.6f);
  return s.Finish("coin");
}

Clip SoundRecipes::Explode() {
  Synth s(1.2f);
  Noise rumble(99), crackle(3);
  Oscillator boom;
  s.Add(0, -1, [&](float t) {
    // Such heavy smoothing leaves the noise very quiet, hence the factor of 6 to bring it level
    // with the other layers.
    const float body = rumble.NextSmoothed(0.97f) * 6 * Synth::Pluck(t, 0.01f, 3);
    const float snap = crackle.Next() * Synth::Pluck(t, 0.002f, 12) * 0.6f;
    const float low = boom.Next(55 - 25 * t) * Synth::Pluck(t, 0.005f, 4);
    return body + snap + low;
  });
  s.Normalise(0.9f);
  return s.Finish("explode");
}

Clip SoundRecipes::Crash() {
  Synth s(0.6f);
  Noise n(42);
  Oscillator ring1(Wave::Square), ring2;
  s.Add(0, -1, [&](float t) {
    const float thud = n.NextSmoothed(0.6f) * Synth::Pluck(t, 0.001f, 14);
    const float metal =
        (0.3f * ring1.Next(523) + 0.4f * ring2.Next(1187)) * Synth::Pluck(t, 0.001f, 8);
    return thud + metal;
  });
  s.Normalise(0.9f);
  return s.Finish("crash");
}

Clip SoundRecipes::Brake() {
  Synth s(0.8f);
  Oscillator squeal, overtone;
  Noise hiss(5);
  s.Add(0, -1, [&](float t) {
    const float f = 1150 + 40 * std::sin(t * 6.2831853f * 9) - 150 * t;  // a wavering squeal
    // A 50 ms fade in and a fade out over the last 0.2 s; at t = 0.7 the gain is 0.5. The 0.8 must
    // match the clip's length.
    const float env = std::min(1.0f, t / 0.05f) * std::min(1.0f, (0.8f - t) / 0.2f);
    return (squeal.Next(f) + 0.3f * overtone.Next(f * 2) + 0.25f * hiss.Next()) * env;
  });
  s.Normalise(0.7f);
  return s.Finish("brake");
}

Clip SoundRecipes::Idle() { return Motor("idle", 32, 0, 11); }
Clip SoundRecipes::Rev() { return Motor("rev", 70, 0, 12); }
Clip SoundRecipes::Reverse() { return Motor("reverse", 45, 620, 13); }

}  // namespace game
