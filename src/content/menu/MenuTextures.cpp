#include "content/menu/MenuTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/LaunchOptions.h"
#include "content/ui/Icons.h"

namespace game::menu {

namespace {

using engine::Color;
using engine::Texture;

// Paints every pixel with `shade(u, v)`, u and v in 0..1 from the top-left corner.
std::shared_ptr<Texture> Paint(const std::string& name, int w, int h,
                               const std::function<Color(float, float)>& shade) {
  auto t = std::make_shared<Texture>(name, w, h, Color::clear);
  t->wrap = engine::TextureWrap::Clamp;
  // The texture still has its name and size but stays clear, so callers get a usable object
  // without the cost of painting.
  if (LaunchOptions::nothingShown) return t;
  // Sampling at pixel centres keeps u and v strictly inside 0..1: at a width of 64 the first u is
  // 0.5 / 64 = 0.008 and the last 63.5 / 64 = 0.992.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel(x, y,
                  shade((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                        (static_cast<float>(y) + 0.5f) / static_cast<float>(h)));
  return t;
}

// `width` is a half-width: Near(u, 0.5, 0.16) holds for u between 0.34 and 0.66.
bool Near(float a, float b, float width) { return std::fabs(a - b) < width; }

}  // namespace

std::shared_ptr<Texture> ModePicture(int mode) {
  if (mode == 2) {
    return Paint("Mode2", 64, 64, [](float u, float v) {
      const bool road = Near(u, 0.5f, 0.16f) || Near(v, 0.55f, 0.16f);
      // Eight periods across 64 pixels make each dash 4 pixels long with a gap of 4.
      const bool dash = (Near(u, 0.5f, 0.012f) && std::fmod(v * 8, 1.0f) < 0.5f) ||
                        (Near(v, 0.55f, 0.012f) && std::fmod(u * 8, 1.0f) < 0.5f);
      if (road) return dash ? Color::FromBytes(240, 220, 90) : Color::FromBytes(70, 72, 80);
      const bool house = std::fmod(u * 3, 1.0f) < 0.5f && std::fmod(v * 3, 1.0f) < 0.45f;
      return house ? Color::FromBytes(190, 120, 90) : Color::FromBytes(90, 150, 80);
    });
  }
  return Paint("Mode1", 64, 64, [](float u, float v) {
    // The remainder is never negative, so the line lies just right of each quarter: one pixel
    // wide, at x = 0, 16, 32 and 48.
    const bool line = Near(std::fmod(u * 4, 1.0f), 0.0f, 0.05f) && (v < 0.35f || v > 0.65f);
    const bool car = std::fmod(u * 4, 1.0f) > 0.3f && std::fmod(u * 4, 1.0f) < 0.7f &&
                     ((v > 0.08f && v < 0.3f && u < 0.75f) || (v > 0.7f && v < 0.92f && u > 0.25f));
    if (car) return Color::FromBytes(60, 120, 200);
    return line ? Color::white : Color::FromBytes(85, 88, 96);
  });
}

// The coin and the star are the icon atlas's, so they match the rest of the interface.
std::shared_ptr<Texture> CoinPicture() { return ui::IconPicture(ui::Icon::Coin, 64); }

std::shared_ptr<Texture> StarPicture() { return ui::IconPicture(ui::Icon::Star, 64); }

std::shared_ptr<Texture> SplashPicture() {
  // A sky fading into a light haze at the horizon over a car park seen from low down: bay
  // lines running towards the horizon, one bay painted yellow. The title logo carries the
  // parking sign.
  return Paint("Splash", 480, 270, [](float u, float v) {
    constexpr float kHorizon = 0.6f;
    if (v < kHorizon) {
      const float t = v / kHorizon;
      const Color sky =
          Color::Lerp(Color::FromBytes(36, 84, 168), Color::FromBytes(140, 188, 236), t);
      return Color::Lerp(sky, Color::FromBytes(205, 222, 240), std::pow(t, 6.0f));
    }
    const float depth = (v - kHorizon) / (1 - kHorizon);  // 0 at the horizon, 1 at the bottom
    // Lines meet at a point on the horizon; across the ground they are evenly spaced. Each is
    // smoothed over a pixel and fades out towards the horizon, where they would crowd.
    const float d = std::max(depth, 0.02f);
    const float across = (u - 0.5f) / d * 2.2f;
    const float lane = std::fmod(across + 100.5f, 1.0f);
    const float pixel = 2.2f / (480 * d);
    const float width = 0.035f;
    const float cover = std::clamp((width - std::fabs(lane - 0.5f)) / pixel + 0.5f, 0.0f, 1.0f);
    const float fade = std::clamp((depth - 0.12f) / 0.3f, 0.0f, 1.0f);
    const bool yellow = across > 0.5f && across < 1.5f;
    const Color ground =
        Color::Lerp(Color::FromBytes(112, 118, 130), Color::FromBytes(58, 62, 72), depth);
    const Color paint = yellow ? Color::FromBytes(255, 205, 40) : Color::FromBytes(235, 235, 235);
    return Color::Lerp(ground, paint, cover * fade * 0.9f);
  });
}

}  // namespace game::menu
