#pragma once
// Triangles for the UI of a frame, in canvas order (see UIDrawOrder): back to front, so
// later elements cover earlier ones. Coordinates are canvas reference pixels (origin at the
// lower-left, y up). Each graphic is drawn in its RectTransform's rectangle, turned by its own
// and its parents' rotations about their pivots, and tinted by the Selectable (a Button)
// that targets it, which gives pressed and disabled buttons their look. Neighbouring
// graphics with the same texture share a batch. No OpenGL here.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Graphic;
class Image;
class RawImage;
class Selectable;
class Text;
class TextCache;

struct UiVertex {
  float position[2];
  float uv[2];
  float color[4];
};

struct UiBatch {
  const Texture* texture = nullptr;  // null: plain colour
  int first = 0;
  int count = 0;
};

class UiGeometry {
 public:
  // Texts are left out without a text cache.
  explicit UiGeometry(TextCache* text = nullptr) : text_(text) {}

  void Build(const Engine& engine);
  // The root canvases in drawing order (UIDrawOrder::Canvases), already found.
  void Build(const std::vector<Canvas*>& canvases);
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }
  int graphics() const { return graphics_; }  // drawn in the last Build

 private:
  // An element's turn about its pivot (it acts on everything below the element too).
  struct Turn {
    Vec2 pivot;
    Quat rotation;
  };
  struct TurnRange {
    size_t begin = 0, count = 0;  // into turns_, innermost first
  };
  // An element with graphics, where it lies and the turns acting on it.
  struct Drawn {
    GameObject* object;
    RectTransform::Placement placement;
    TurnRange turns;
  };
  // Where an element lies: its placement and the turns of it and its parents.
  struct Frame;
  void Visit(GameObject& object, const RectTransform::Placement& parentPlacement,
             TurnRange parentTurns);
  void NoteTints(const GameObject& object);
  void AddObject(const Drawn& drawn);
  static float TextReach(const Text& text, const Frame& frame);
  void AddImage(const Image& image, const Frame& frame, const Color& tint);
  void AddRawImage(const RawImage& image, const Frame& frame, const Color& tint);
  void AddText(const Text& text, const Frame& frame, const Color& tint);
  // A rectangle in the element's own units, with its texture coordinates.
  void AddQuad(const Frame& frame, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, const Color& c,
               const Texture* texture);
  void AddRadial(const Frame& frame, const Image& image, Vec2 lo, Vec2 hi, const Color& c);
  void Push(const UiVertex& v, const Texture* texture);
  // Room for `count` more vertices of `texture`'s batch.
  UiVertex* Grow(int count, const Texture* texture);
  Color TintOf(const Graphic& g) const;

  TextCache* text_;
  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
  std::vector<Drawn> drawn_;           // of the canvas being built, in drawing order
  std::vector<Turn> turns_;            // of the canvas being built
  static inline unsigned builds_ = 0;  // numbers each canvas build (for Graphic::drawTint)
  unsigned build_ = 0;
  int graphics_ = 0;
  Rect shown_;  // the canvas area on screen, for leaving out what lies wholly outside it
  std::vector<std::shared_ptr<Texture>> keep_;  // text pictures drawn this frame
};

}  // namespace engine
