#pragma once
// Plain shape painting into a texture for the promo pictures: gradients, rectangles with
// round corners, discs and text (DejaVu through SDL_ttf). Coordinates are pixels from the
// top-left corner; colours blend by their alpha.
#include <string>

#include "engine/render/Texture.h"

namespace game::promo {

class Canvas2D {
 public:
  explicit Canvas2D(engine::Texture& target) : t_(target) {}

  int width() const { return t_.width(); }
  int height() const { return t_.height(); }

  void Blend(int x, int y, engine::Color c);
  void VerticalGradient(int y0, int y1, engine::Color top, engine::Color bottom);
  void Rect(float x, float y, float w, float h, engine::Color c, float radius = 0);
  void Disc(float cx, float cy, float r, engine::Color c);
  // Text centred on (cx, cy), shrunk to fit `maxWidth`; false when no font is available.
  bool Text(const std::string& text, float cx, float cy, int size, engine::Color c, float maxWidth);

 private:
  engine::Texture& t_;
};

}  // namespace game::promo
