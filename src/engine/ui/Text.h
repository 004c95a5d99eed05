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
    SetColor(Color::FromBytes(50, 50, 50));
  }

  const std::string& text() const { return text_; }
  void SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    UiChanges::Look(*this);
  }
  int fontSize() const { return fontSize_; }  // reference pixels
  void SetFontSize(int size) { Set(fontSize_, size); }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { Set(alignment_, a); }
  bool bold() const { return bold_; }
  void SetBold(bool on) { Set(bold_, on); }
  // Drawn smaller when needed so that no word is broken and the text stays inside its
  // rectangle (never larger than fontSize).
  bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
  void SetResizeTextForBestFit(bool on) { Set(resizeTextForBestFit_, on); }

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

 private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool bold_ = false;
  bool resizeTextForBestFit_ = false;
};

}  // namespace engine
