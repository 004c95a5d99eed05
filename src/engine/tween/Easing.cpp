/*
 * Turns linear progress t, meant to run from 0 to 1, into eased progress. Ease picks the formula
 * by type; most "out" and "in-out" forms mirror an "in" curve through OutOf and InOutOf, and the
 * rest have formulas of their own. Back, elastic and spring curves leave the range 0 to 1 on the
 * way, so callers must cope with such values. Nothing here clamps t or keeps state between calls.
 */
#include "engine/tween/Easing.h"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // about 10 % overshoot

// Curves are written as "in" shapes; "out" and "in-out" are built from them.
float OutOf(float (*in)(float), float t) { return 1 - in(1 - t); }
// Runs the curve at double speed and half height, then the same turned by half a circle. With
// InQuad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
float InOutOf(float (*in)(float), float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// The formula alone would start at 2^-10, about 0.001, so 0 is set by hand. OutExpo thereby ends
// at exactly 1.
float InExpo(float t) { return t <= 0 ? 0 : std::exp2(10 * t - 10); }
// The fmax keeps the root real if t goes slightly past 1.
float InCirc(float t) { return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t)); }
// Goes below 0 before it rises: at t = 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }

// Four parabolas that meet at height 1. At t = 1/d the first gives n / d² = 1, and the second,
// half a unit of 1/d from its centre, gives 0.25 + 0.75 = 1. The floors rise towards 1, so each
// bounce is smaller.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto arc = [&](float centre, float floor) { return n * (t - centre) * (t - centre) + floor; };
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return arc(1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(2.25f / d, 0.9375f);
  return arc(2.625f / d, 0.984375f);
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// A sine wave whose height grows as 2^(10t - 10). It would start at about -0.0005 rather than 0,
// hence the fixed ends.
float InElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}

float InOutBack(float t) {
  // InOutOf would halve the overshoot to 5 %. The larger constant makes the full curve dip by
  // about 20 %, which halving brings back to 10 %.
  constexpr float c = kBack * 1.525f;  // the in-out form overshoots as much as the others
  const float u = 2 * t;
  return t < 0.5f ? u * u * ((c + 1) * u - c) / 2
                  : ((u - 2) * (u - 2) * ((c + 1) * (u - 2) + c) + 2) / 2;
}

// The halves meet at 0.5: there the sine is -1, so the first gives 1 / 2 and the second -1 / 2 +
// 1.
float InOutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
  return t < 0.5f ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(-20 * t + 10) * s / 2 + 1;
}

// Overshoots and settles like a released spring.
float Spring(float t) {
  // The power fades the swing out, so t = 1 gives exactly 1. Past 1 its base is negative and the
  // result is not a number.
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
         (1 + 1.2f * (1 - t));
}

// The size must match the number of entries: a smaller one does not compile, and a larger one
// leaves blank entries at the end.
constexpr std::array<std::pair<std::string_view, EaseType>, 32> kNames{{
    {"linear", EaseType::Linear},
    {"easeInQuad", EaseType::InQuad},
    {"easeOutQuad", EaseType::OutQuad},
    {"easeInOutQuad", EaseType::InOutQuad},
    {"easeInCubic", EaseType::InCubic},
    {"easeOutCubic", EaseType::OutCubic},
    {"easeInOutCubic", EaseType::InOutCubic},
    {"easeInQuart", EaseType::InQuart},
    {"easeOutQuart", EaseType::OutQuart},
    {"easeInOutQuart", EaseType::InOutQuart},
    {"easeInQuint", EaseType::InQuint},
    {"easeOutQuint", EaseType::OutQuint},
    {"easeInOutQuint", EaseType::InOutQuint},
    {"easeInSine", EaseType::InSine},
    {"easeOutSine", EaseType::OutSine},
    {"easeInOutSine", EaseType::InOutSine},
    {"easeInExpo", EaseType::InExpo},
    {"easeOutExpo", EaseType::OutExpo},
    {"easeInOutExpo", EaseType::InOutExpo},
    {"easeInCirc", EaseType::InCirc},
    {"easeOutCirc", EaseType::OutCirc},
    {"easeInOutCirc", EaseType::InOutCirc},
    {"easeInBack", EaseType::InBack},
    {"easeOutBack", EaseType::OutBack},
    {"easeInOutBack", EaseType::InOutBack},
    {"easeInBounce", EaseType::InBounce},
    {"easeOutBounce", EaseType::OutBounce},
    {"easeInOutBounce", EaseType::InOutBounce},
    {"easeInElastic", EaseType::InElastic},
    {"easeOutElastic", EaseType::OutElastic},
    {"easeInOutElastic", EaseType::InOutElastic},
    {"spring", EaseType::Spring},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

float Ease(EaseType type, float t) {
  switch (type) {
    case EaseType::Linear:
      return t;
    case EaseType::InQuad:
      return InQuad(t);
    case EaseType::OutQuad:
      return OutOf(InQuad, t);
    case EaseType::InOutQuad:
      return InOutOf(InQuad, t);
    case EaseType::InCubic:
      return InCubic(t);
    case EaseType::OutCubic:
      return OutOf(InCubic, t);
    case EaseType::InOutCubic:
      return InOutOf(InCubic, t);
    case EaseType::InQuart:
      return InQuart(t);
    case EaseType::OutQuart:
      return OutOf(InQuart, t);
    case EaseType::InOutQuart:
      return InOutOf(InQuart, t);
    case EaseType::InQuint:
      return InQuint(t);
    case EaseType::OutQuint:
      return OutOf(InQuint, t);
    case EaseType::InOutQuint:
      return InOutOf(InQuint, t);
    case EaseType::InSine:
      return InSine(t);
    case EaseType::OutSine:
      // What OutOf(InSine, t) comes to, since cos((1 - t) * pi / 2) equals sin(t * pi / 2).
      return std::sin(t * kPi / 2);
    case EaseType::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case EaseType::InExpo:
      return InExpo(t);
    case EaseType::OutExpo:
      return OutOf(InExpo, t);
    case EaseType::InOutExpo:
      return InOutOf(InExpo, t);
    case EaseType::InCirc:
      return InCirc(t);
    case EaseType::OutCirc:
      return OutOf(InCirc, t);
    case EaseType::InOutCirc:
      return InOutOf(InCirc, t);
    case EaseType::InBack:
      return InBack(t);
    case EaseType::OutBack:
      return OutOf(InBack, t);
    case EaseType::InOutBack:
      return InOutBack(t);
    case EaseType::InBounce:
      return InBounce(t);
    case EaseType::OutBounce:
      return OutBounce(t);
    case EaseType::InOutBounce:
      return InOutOf(InBounce, t);
    case EaseType::InElastic:
      return InElastic(t);
    case EaseType::OutElastic:
      return OutOf(InElastic, t);
    case EaseType::InOutElastic:
      return InOutElastic(t);
    case EaseType::Spring:
      return Spring(t);
  }
  // Reached only by a value that is none of the cases above; it eases linearly.
  return t;
}

// Capitals do not matter, so "EASEINQUAD" finds InQuad, but the length must match exactly. An
// unknown name quietly becomes OutExpo, not Linear.
EaseType EaseFromName(std::string_view name) {
  for (const auto& [n, type] : kNames)
    if (SameIgnoringCase(n, name)) return type;
  return EaseType::OutExpo;
}

}  // namespace engine
