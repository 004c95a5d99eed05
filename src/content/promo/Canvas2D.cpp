/*
 * Draws gradients, rounded rectangles, discs and text on the CPU. Each of them goes pixel by pixel
 * through Blend, so later calls cover earlier ones. Shapes get soft edges by turning the distance
 * to their outline into a share of the colour's alpha; text takes that share from the rendered
 * glyphs.
 */
#include "content/promo/Canvas2D.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/FontFinder.h"

namespace game::promo {

using engine::Color;

namespace {

// A pixel centre right on the outline gets 0.5, half a pixel inside 1, half a pixel outside 0.
float Coverage(float distanceOutside) { return std::clamp(0.5f - distanceOutside, 0.0f, 1.0f); }
}  // namespace

void Canvas2D::Blend(int x, int y, Color c) {
  if (c.a <= 0) return;
  const Color under = t_.GetPixel(x, y);
  Color out = Color::Lerp(under, c, c.a);
  out.a = 1;
  t_.SetPixel(x, y, out);
}

void Canvas2D::VerticalGradient(int y0, int y1, Color top, Color bottom) {
  for (int y = std::max(y0, 0); y < std::min(y1, height()); ++y) {
    // The last row, y1 - 1, reaches bottom exactly: y0 = 0 and y1 = 5 give 0, 0.25, 0.5, 0.75, 1.
    // The inner max keeps a one-row gradient from dividing by zero.
    const Color c = Color::Lerp(top, bottom, float(y - y0) / float(std::max(y1 - y0 - 1, 1)));
    for (int x = 0; x < width(); ++x) Blend(x, y, c);
  }
}

void Canvas2D::Rect(float x, float y, float w, float h, Color c, float radius) {
  radius = std::min({radius, w / 2, h / 2});
  for (int py = std::max(int(y), 0); py < std::min(int(std::ceil(y + h)), height()); ++py)
    for (int px = std::max(int(x), 0); px < std::min(int(std::ceil(x + w)), width()); ++px) {
      // Distance outside the rounded rectangle, measured from the pixel centre.
      const float qx = std::abs(px + 0.5f - (x + w / 2)) - (w / 2 - radius);
      const float qy = std::abs(py + 0.5f - (y + h / 2)) - (h / 2 - radius);
      // The hypot term counts beyond the inner box that the radius leaves, the min term only
      // within it, where it is negative.
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                            std::min(std::max(qx, qy), 0.0f) - radius;
      Blend(px, py, c.WithAlpha(c.a * Coverage(outside)));
    }
}

void Canvas2D::Disc(float cx, float cy, float r, Color c) {
  for (int py = std::max(int(cy - r - 1), 0); py < std::min(int(cy + r + 2), height()); ++py)
    for (int px = std::max(int(cx - r - 1), 0); px < std::min(int(cx + r + 2), width()); ++px) {
      // The loops reach past the radius so that the soft rim is not cut off.
      const float outside = std::hypot(px + 0.5f - cx, py + 0.5f - cy) - r;
      Blend(px, py, c.WithAlpha(c.a * Coverage(outside)));
    }
}

bool Canvas2D::Text(const std::string& text, float cx, float cy, int size, Color c,
                    float maxWidth) {
  if (!TTF_WasInit() && TTF_Init() != 0) return false;
  for (; size > 6; size -= 2) {
    TTF_Font* font = TTF_OpenFont(engine::FontFinder::File(true).c_str(), size);
    if (!font) return false;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    // Shrinks by 2 until the text fits, but at 8 or below it is drawn however wide it is. A
    // starting size of 6 or less draws nothing.
    if (w > maxWidth && size > 8) {
      TTF_CloseFont(font);
      continue;
    }
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!glyphs) return false;
    // This format puts alpha in the fourth byte on little-endian machines, where the loop below
    // reads the coverage.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return false;
    const int left = int(cx - rgba->w / 2.0f), top = int(cy - rgba->h / 2.0f);
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x)
        Blend(left + x, top + y, c.WithAlpha(c.a * row[x * 4 + 3] / 255.0f));
    }
    SDL_FreeSurface(rgba);
    return true;
  }
  return false;
}

}  // namespace game::promo
