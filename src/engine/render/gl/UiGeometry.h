#pragma once
// Triangles for the UI of a frame, in canvas order (see UIDrawOrder): back to front, so
// later elements cover earlier ones. Coordinates are canvas reference pixels (origin at the
// lower-left, y up). Each graphic is drawn in its RectTransform's rectangle, turned by its own
// and its parents' rotations about their pivots, and tinted by the Selectable (a Button)
// that targets it, which gives pressed and disabled buttons their look. Neighbouring
// graphics with the same texture share a batch. No OpenGL here.
//
// The triangles are kept between frames: a frame makes them again only for the graphics
// whose look changed and the elements whose placement changed (with everything below them),
// as UiChanges reports; the whole interface is walked again only when what is drawn or its
// order changed (SceneChanges), the canvases changed or the screen changed size.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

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
  // Of a shaped image (Image::Shape), in screen pixels: where the vertex lies from the shape's
  // centre, and the shape's half size.
  float shape[4];
  // The corner radius and the shadow's blur in screen pixels, then what the vertex draws
  // (UiLook) and whether its colour is drained (1: a control that is not interactable).
  float look[4];
};

// What a vertex draws: a plain picture or colour, the body of a shaped image (with or
// without its light edge), or its drop shadow.
enum class UiLook { Plain = 0, Body = 1, BodyWithEdge = 2, Shadow = 3 };

struct UiBatch {
  const Texture* texture = nullptr;  // null: plain colour
  int first = 0;
  int count = 0;
};

class UiGeometry {
 public:
  // Texts are left out without a text cache.
  explicit UiGeometry(TextCache* text = nullptr);
  ~UiGeometry();
  UiGeometry(UiGeometry&&) noexcept;
  UiGeometry& operator=(UiGeometry&&) noexcept;

  void Build(const Engine& engine);
  // The root canvases in drawing order (UIDrawOrder::Canvases), already found.
  void Build(const std::vector<Canvas*>& canvases);
  const std::vector<UiVertex>& vertices() const { return hidden_ ? kNoVertices : vertices_; }
  const std::vector<UiBatch>& batches() const { return hidden_ ? kNoBatches : batches_; }
  int graphics() const { return hidden_ ? 0 : graphics_; }  // drawn in the last Build
  // How many graphics the last Build made triangles for (the others kept theirs).
  int remade() const { return remade_; }
  // How many Builds so far walked the whole interface.
  long wholeBuilds() const { return wholeBuilds_; }

 private:
  using Role = Component::DrawRole;
  // An element's turn about its pivot (it acts on everything below the element too).
  struct Turn {
    Vec2 pivot;
    Quat rotation;
  };
  // An object met in the walk, in drawing order: what its children are laid out in.
  struct Node {
    GameObject* object = nullptr;
    const RectTransform* rect = nullptr;  // null: none
    int parent = -1;                      // -1: a root canvas
    int end = 0;                          // one past the last node below it
    bool root = false, canvas = false, turned = false;
    Turn turn;
    int chain = -1;  // the innermost node whose turn acts on what this element draws
    int next = -1;   // of a turned node: the next turn outwards
    int firstEntry = 0, entryEnd = 0;
    RectTransform::Placement placement;
  };
  // A graphic drawn, with the triangles it was last given.
  struct Entry {
    const Graphic* graphic = nullptr;
    Role role = Role::None;
    int node = 0;
    const Selectable* tint = nullptr;  // the control that tints it
    int first = 0, count = 0;          // into vertices_
    const Texture* texture = nullptr;
    bool counted = false;  // shown at all (not tinted to nothing)
    bool dirty = false;
    std::shared_ptr<Texture> keep;  // its text picture
  };
  // Where an element lies: its placement and the turns acting on it.
  struct Frame;

  bool NeedsWholeBuild(const std::vector<Canvas*>& canvases) const;
  void BuildWhole(const std::vector<Canvas*>& canvases);
  void BuildChanges();
  // The nodes and entries of one root canvas, in drawing order.
  void Walk(GameObject& object, int parent);
  void NoteTints(const GameObject& object);
  void Place(int node);
  // Makes the entry's triangles into target_.
  void Make(Entry& entry);
  void Assemble();
  void MakeBatches();

  static float TextReach(const Text& text, const Frame& frame);
  static float Reach(const Entry& entry, const Frame& frame);
  void AddImage(const Image& image, const Frame& frame, const Color& tint);
  void AddBody(const Image& image, const Frame& frame, const Color& tint);
  void AddRawImage(const RawImage& image, const Frame& frame, const Color& tint);
  void AddText(const Text& text, const Frame& frame, const Color& tint, Entry& entry);
  // A rectangle in the element's own units, with its texture coordinates.
  void AddQuad(const Frame& frame, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, const Color& c,
               const Texture* texture);
  void AddRadial(const Frame& frame, const Image& image, Vec2 lo, Vec2 hi, const Color& c);
  // Room for `count` more vertices of `texture`.
  UiVertex* Grow(int count, const Texture* texture);
  Color TintOf(const Entry& entry) const;
  // Shaped images: what their vertices are given, while one is made.
  struct Shaping {
    bool on = false;
    Vec2 centre, half, perUnit;
    float look[4] = {0, 0, 0, 0};
  };
  void Shade(UiVertex& v, Vec2 local) const;
  void AddShadow(const Frame& frame, const Image& image, const Color& tint);
  Shaping shaping_;
  bool drained_ = false;  // the entry being made is tinted by a control that is off

  TextCache* text_;
  std::unique_ptr<UiChangeLog> log_;
  unsigned id_ = 0;  // tells this renderer's slots from another's
  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
  std::vector<Node> nodes_;
  std::vector<Entry> entries_;
  std::vector<int> dirty_;       // entries to make again
  std::vector<UiVertex> fresh_;  // their new triangles, when they do not fit in place
  std::vector<UiVertex>* target_ = &vertices_;
  const Texture* madeTexture_ = nullptr;
  // What the last whole build was made from.
  std::vector<Canvas*> canvases_;
  unsigned long sceneChanges_ = 0;
  Vec2 canvasSize_{-1, -1};
  float scale_ = -1;
  bool built_ = false;
  static inline unsigned builds_ = 0;  // numbers every whole build and every canvas in it
  static inline unsigned ids_ = 0;
  unsigned whole_ = 0;  // this whole build (for the slots)
  unsigned build_ = 0;  // the canvas being built (for the tints)
  int graphics_ = 0;
  int remade_ = 0;
  long wholeBuilds_ = 0;
  Rect shown_;           // the canvas area on screen, for leaving out what lies wholly outside it
  bool hidden_ = false;  // the last Build had no canvas
  static inline const std::vector<UiVertex> kNoVertices;
  static inline const std::vector<UiBatch> kNoBatches;
};

}  // namespace engine
