/*
 * A plain value type whose arithmetic treats all four channels alike, alpha included. The
 * operators don't clamp, so sums and products may leave 0..1; only Lerp limits its t. The named
 * constants are declared inside the struct but defined after it, since Color is still incomplete
 * within its own body.
 */
#pragma once
// An RGBA colour with float channels, nominally 0..1 (emission may go above 1).
#include <cstdint>

namespace engine {

struct Color {
  // Opaque white, so multiplying by a default Color changes nothing.
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1)
      : r(red), g(green), b(blue), a(alpha) {}
  // From 0..255 channels, the way colours are usually picked.
  static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

  // Exact float comparison, with no tolerance for rounding.
  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  // Alpha scales too: opaque white times 0.5 has alpha 0.5. WithAlpha can restore it.
  friend constexpr Color operator*(const Color& x, float s) {
    return {x.r * s, x.g * s, x.b * s, x.a * s};
  }
  friend constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  // Channel-wise blend; t is clamped to 0..1.
  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    // A NaN t fails both tests and passes through into every channel.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
// Not pure 1, 1, 0: green is 235/255 and blue 4/255.
inline constexpr Color Color::yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace engine
