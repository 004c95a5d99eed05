#pragma once
// A line or block of text drawn in the game font, placed in its rectangle by `alignment`.
#include <string>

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
};

}  // namespace engine
