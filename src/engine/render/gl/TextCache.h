#pragma once
// Pictures of texts, made with SDL2_ttf from the DejaVu fonts (FontFinder) and kept while they are
// used, so a label costs a font rendering only when its string, size or wrap changes. A picture is
// white with the glyph coverage in alpha; the UI pass tints it with the Text's colour.
// Works without a display (no OpenGL here).
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextAlign { Left, Center, Right };

class TextCache {
 public:
  static constexpr int kKeepFrames = 120;  // a picture unused this long is dropped
  static constexpr int kSweepFrames = 30;  // how often EndFrame looks for them
  static constexpr int kSmallestFit = 6;   // FitSize never goes below this size

  TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // The picture of `text` at `pixelSize`, lines broken at '\n' and, when wrapWidth > 0, to
  // fit that many pixels, each line aligned as asked. Null for an empty text or no font.
  std::shared_ptr<Texture> Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                               TextAlign align);
  // The largest size up to `pixelSize` at which every word of `text` is at most `width`
  // pixels wide and the text wrapped at `width` is at most `height` pixels high (a height
  // of 0 sets no limit). Small texts in big boxes keep `pixelSize`.
  int FitSize(const std::string& text, int pixelSize, bool bold, int width, int height,
              TextAlign align);
  // Ages the pictures; those not asked for in kKeepFrames frames go (within kSweepFrames).
  void EndFrame();
  int cached() const { return static_cast<int>(entries_.size()); }
  // Height of one line of the font at this size (for a text with no glyphs to measure).
  int LineHeight(int pixelSize, bool bold);

 private:
  using Key = std::tuple<std::string, int, bool, int, TextAlign>;
  struct Entry {
    std::shared_ptr<Texture> texture;
    long lastUsed;
  };
  TTF_Font* Font(int pixelSize, bool bold);
  std::shared_ptr<Texture> Render(const Key& key);
  bool Fits(const std::string& text, int pixelSize, bool bold, int width, int height,
            TextAlign align);
  int WidestWord(const std::string& text, int pixelSize, bool bold);

  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<Key, Entry> entries_;
  std::map<std::tuple<std::string, int, bool, int, int>, int> fitted_;
  long frame_ = 0;
  bool ready_ = false;
  bool warned_ = false;
};

}  // namespace engine
