#include "content/menu/MenuTextures.h"

#include "content/LaunchOptions.h"
#include "content/ui/Icons.h"

#include <cmath>
#include <functional>
#include <string>

namespace game::menu {

namespace {

using engine::Color;
using engine::Texture;

// Paints every pixel with `shade(u, v)`, u and v in 0..1 from the top-left corner.
std::shared_ptr<Texture> Paint(const std::string& name, int w, int h,
                               const std::function<Color(float, float)>& shade) {
  auto t = std::make_shared<Texture>(name, w, h, Color::clear);
  t->wrap = engine::TextureWrap::Clamp;
  if (LaunchOptions::nothingShown) return t;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel(x, y,
                  shade((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                        (static_cast<float>(y) + 0.5f) / static_cast<float>(h)));
  return t;
}

bool Near(float a, float b, float width) { return std::fabs(a - b) < width; }

}  // namespace

std::shared_ptr<Texture> SpeakerPicture(bool on) {
  const Color ink = on ? Color::white : Color::FromBytes(255, 200, 200);
  const Color base = on ? Color::FromBytes(50, 170, 80) : Color::FromBytes(170, 50, 50);
  return Paint(on ? "SoundOn" : "SoundOff", 64, 64, [=](float u, float v) {
    const float dy = std::fabs(v - 0.5f);
    const bool box = u > 0.18f && u < 0.32f && dy < 0.12f;
    const bool cone = u >= 0.32f && u < 0.5f && dy < 0.12f + (u - 0.32f) * 1.2f;
    bool mark = false;
    if (on) {
      const float r = std::hypot(u - 0.45f, v - 0.5f);
      mark = u > 0.55f && (Near(r, 0.2f, 0.03f) || Near(r, 0.3f, 0.03f)) && dy < 0.2f;
    } else {
      mark = u > 0.58f && u < 0.86f &&
             (Near(v - 0.5f, u - 0.72f, 0.035f) || Near(v - 0.5f, 0.72f - u, 0.035f));
    }
    return box || cone || mark ? ink : base;
  });
}

std::shared_ptr<Texture> ModePicture(int mode) {
  if (mode == 2) {
    return Paint("Mode2", 64, 64, [](float u, float v) {
      const bool road = Near(u, 0.5f, 0.16f) || Near(v, 0.55f, 0.16f);
      const bool dash = (Near(u, 0.5f, 0.012f) && std::fmod(v * 8, 1.0f) < 0.5f) ||
                        (Near(v, 0.55f, 0.012f) && std::fmod(u * 8, 1.0f) < 0.5f);
      if (road) return dash ? Color::FromBytes(240, 220, 90) : Color::FromBytes(70, 72, 80);
      const bool house = std::fmod(u * 3, 1.0f) < 0.5f && std::fmod(v * 3, 1.0f) < 0.45f;
      return house ? Color::FromBytes(190, 120, 90) : Color::FromBytes(90, 150, 80);
    });
  }
  return Paint("Mode1", 64, 64, [](float u, float v) {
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
  return Paint("Splash", 256, 144, [](float u, float v) {
    // A blue parking sign with a white P on a post, over bays under a blue sky.
    const float px = (u - 0.86f) * 16.0f / 9.0f, py = v - 0.36f;  // square pixels
    if (std::fabs(px) < 0.12f && std::fabs(py) < 0.12f) {
      const bool stem = px > -0.06f && px < -0.025f && std::fabs(py) < 0.085f;
      const float r = std::hypot(px + 0.005f, py + 0.035f);
      const bool bowl = px > -0.025f && Near(r, 0.04f, 0.016f);
      return stem || bowl ? Color::white : Color::FromBytes(30, 80, 200);
    }
    if (Near(u, 0.86f, 0.005f) && v > 0.48f && v < 0.8f) return Color::FromBytes(190, 190, 190);
    if (v < 0.6f)
      return Color::Lerp(Color::FromBytes(40, 90, 170), Color::FromBytes(150, 195, 240), v / 0.6f);
    const bool bayLine = Near(std::fmod(u * 8, 1.0f), 0.0f, 0.025f) && v > 0.72f;
    return bayLine ? Color::white : Color::FromBytes(70, 74, 82);
  });
}

}  // namespace game::menu
