#pragma once
// A line or block of text drawn in the game font, placed in its rectangle by `alignment`.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  Text() {
    SetDrawRole(DrawRole::Text);
    color = Color::FromBytes(50, 50, 50);
  }

  std::string text;
  int fontSize = 14;  // reference pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  // Drawn smaller when needed so that no word is broken and the text stays inside its
  // rectangle (never larger than fontSize).
  bool resizeTextForBestFit = false;

  // Renderer bookkeeping: the picture last drawn for this text and what it was made from, so
  // an unchanged label needs no look-up by its string.
  struct Drawn {
    std::string text;
    int pixelSize = 0;  // asked for, before any fitting
    int wrap = 0, height = 0, align = 0;
    bool bold = false, fit = false;
    std::shared_ptr<Texture> picture;
  };
  mutable Drawn drawn;
};

}  // namespace engine
