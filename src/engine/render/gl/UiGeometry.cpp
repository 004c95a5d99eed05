#include "engine/render/gl/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/gl/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawOrder.h"

namespace engine {

struct UiGeometry::Frame {
  RectTransform::Placement placement;
  const Node* nodes = nullptr;
  int chain = -1;  // the innermost node whose turn acts here, -1: none

  bool turned() const { return chain >= 0; }
  Vec2 Local(Vec2 fraction) const {
    return placement.local.min() + fraction * placement.local.size();
  }
  // Whether anything drawn within `margin` (own units) of the element's rectangle could land
  // on the canvas: the rectangle, grown by the margin, turned and scaled, against the canvas.
  // An element scaled to nothing shows nothing.
  bool MayShow(float margin, const Rect& canvas) const {
    const Vec2 lo = placement.local.min() - Vec2(margin), hi = placement.local.max() + Vec2(margin);
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vec2 corner : {lo, hi, Vec2(lo.x, hi.y), Vec2(hi.x, lo.y)}) {
      const Vec2 p = ToCanvas(corner);
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    return high.x > low.x && high.y > low.y && high.x > canvas.xMin() && low.x < canvas.xMax() &&
           high.y > canvas.yMin() && low.y < canvas.yMax();
  }
  Vec2 ToCanvas(Vec2 local) const {
    Vec2 p = placement.ToCanvas(local);
    for (int i = chain; i >= 0; i = nodes[i].next) {
      const Turn& t = nodes[i].turn;
      const Vec3 turned = t.rotation * Vec3(p - t.pivot, 0);
      p = t.pivot + Vec2(turned.x, turned.y);
    }
    return p;
  }
};

namespace {

// A point on the outline of the square -1..1 in the direction of `degrees`.
Vec2 OnSquare(float degrees) {
  const Vec2 d{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

TextAlign HorizontalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return TextAlign::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return TextAlign::Right;
    default:
      return TextAlign::Left;
  }
}

// No glyph of the game font is wider or taller than one and a half times its size, so a
// text of n bytes at p pixels spans at most 1.5 n p pixels in any direction.
float TextSpan(const Text& text, float pixels) {
  return 1.5f * pixels * static_cast<float>(text.text().size());
}

int RowOf(TextAnchor a) { return static_cast<int>(a) / 3; }  // 0 upper, 1 middle, 2 lower

}  // namespace

void UiGeometry::Shade(UiVertex& v, Vec2 local) const {
  if (!shaping_.on) return;
  const Vec2 p = (local - shaping_.centre) * shaping_.perUnit;
  const Vec2 half = shaping_.half * shaping_.perUnit;
  v.shape[0] = p.x;
  v.shape[1] = p.y;
  v.shape[2] = half.x;
  v.shape[3] = half.y;
  for (int i = 0; i < 4; ++i) v.look[i] = shaping_.look[i];
}

UiVertex* UiGeometry::Grow(int count, const Texture* texture) {
  madeTexture_ = texture;
  target_->resize(target_->size() + static_cast<size_t>(count));
  return target_->data() + target_->size() - count;
}

void UiGeometry::AddQuad(const Frame& frame, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, const Color& c,
                         const Texture* texture) {
  auto vertex = [&](float fx, float fy) {
    const Vec2 p = frame.ToCanvas({lo.x + (hi.x - lo.x) * fx, lo.y + (hi.y - lo.y) * fy});
    const Vec2 uv{uvLo.x + (uvHi.x - uvLo.x) * fx, uvLo.y + (uvHi.y - uvLo.y) * fy};
    UiVertex v{{p.x, p.y}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}, {}, {}};
    Shade(v, {lo.x + (hi.x - lo.x) * fx, lo.y + (hi.y - lo.y) * fy});
    return v;
  };
  const UiVertex q[4] = {vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
  UiVertex* out = Grow(6, texture);
  out[0] = q[0];
  out[1] = q[1];
  out[2] = q[2];
  out[3] = q[0];
  out[4] = q[2];
  out[5] = q[3];
}

void UiGeometry::AddRadial(const Frame& frame, const Image& image, Vec2 lo, Vec2 hi,
                           const Color& c) {
  static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kStart[std::clamp(image.fillOrigin(), 0, 3)];
  const float sign = image.fillClockwise() ? -1.0f : 1.0f;
  const float sweep = image.fillAmount() * 360;
  // The outline between two neighbouring angles is straight when no corner lies between.
  std::vector<float> angles{start};
  for (float corner = 45; corner < 360 * 2 + 45; corner += 90) {
    const float along = sign > 0 ? corner - start : start - corner;
    const float wrapped = std::fmod(along + 720, 360.0f);
    if (wrapped > 0 && wrapped < sweep) angles.push_back(start + sign * wrapped);
  }
  std::sort(angles.begin() + 1, angles.end(),
            [&](float a, float b) { return sign * (a - start) < sign * (b - start); });
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
  angles.push_back(start + sign * sweep);

  const Texture* texture = image.sprite().get();
  auto vertex = [&](Vec2 square) {
    const Vec2 f = (square + 1.0f) * 0.5f;
    const Vec2 p = frame.ToCanvas(lo + (hi - lo) * f);
    UiVertex v{{p.x, p.y}, {f.x, f.y}, {c.r, c.g, c.b, c.a}, {}, {}};
    Shade(v, lo + (hi - lo) * f);
    return v;
  };
  const UiVertex centre = vertex({0, 0});
  UiVertex* out = Grow(static_cast<int>(angles.size() - 1) * 3, texture);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    *out++ = centre;
    *out++ = vertex(OnSquare(angles[i]));
    *out++ = vertex(OnSquare(angles[i + 1]));
  }
}

// The shadow lies a little below the image and fades out over `shadow` units all round; the
// image's own triangles cover most of it.
void UiGeometry::AddShadow(const Frame& frame, const Image& image, const Color& tint) {
  const float reach = image.shape().shadow;
  const Vec2 drop{0, -0.45f * reach};
  const Vec2 lo = frame.Local({0, 0}), hi = frame.Local({1, 1});
  const Vec2 centre = shaping_.centre;
  shaping_.centre = centre + drop;
  const float body = shaping_.look[2];
  shaping_.look[1] = reach * shaping_.perUnit.y;
  shaping_.look[2] = static_cast<float>(UiLook::Shadow);
  const Color shade{0, 0, 0, tint.a};
  AddQuad(frame, lo + drop - Vec2(reach), hi + drop + Vec2(reach), {0.5f, 0.5f}, {0.5f, 0.5f},
          shade, image.sprite().get());
  shaping_.centre = centre;
  shaping_.look[1] = 0;
  shaping_.look[2] = body;
}

void UiGeometry::AddImage(const Image& image, const Frame& frame, const Color& c) {
  const Image::Shape& shape = image.shape();
  shaping_.on = shape.any();
  if (shaping_.on) {
    const Rect& r = frame.placement.local;
    shaping_.centre = r.center();
    shaping_.half = r.size() * 0.5f;
    shaping_.perUnit = Canvas::scaleFactor() * glm::abs(frame.placement.scale);
    const float radius = std::min({shape.radius, shaping_.half.x, shaping_.half.y});
    shaping_.look[0] = std::max(radius, 0.0f) * shaping_.perUnit.y;
    shaping_.look[1] = 0;
    shaping_.look[2] = static_cast<float>(shape.edge ? UiLook::BodyWithEdge : UiLook::Body);
    shaping_.look[3] = drained_ ? 1.0f : 0.0f;
    if (shape.shadow > 0) AddShadow(frame, image, c);
  }
  AddBody(image, frame, c);
  shaping_.on = false;
}

void UiGeometry::AddBody(const Image& image, const Frame& frame, const Color& c) {
  Vec2 lo = frame.Local({0, 0}), hi = frame.Local({1, 1});
  const Texture* sprite = image.sprite().get();
  if (sprite && image.preserveAspect() && sprite->height() > 0 && hi.y > lo.y) {
    const float want = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    const Vec2 size = hi - lo, mid = (lo + hi) * 0.5f;
    const Vec2 fit =
        size.x / size.y > want ? Vec2{size.y * want, size.y} : Vec2{size.x, size.x / want};
    lo = mid - fit * 0.5f;
    hi = mid + fit * 0.5f;
  }
  if (image.type() == Image::Type::Simple || image.fillAmount() >= 1) {
    AddQuad(frame, lo, hi, {0, 0}, {1, 1}, c, sprite);
    return;
  }
  const float f = image.fillAmount();
  if (f <= 0) return;
  Vec2 from{0, 0}, to{1, 1};  // the shown part, as fractions
  switch (image.fillMethod()) {
    case Image::FillMethod::Horizontal:
      if (image.fillOrigin() == 1)
        from.x = 1 - f;
      else
        to.x = f;
      break;
    case Image::FillMethod::Vertical:
      if (image.fillOrigin() == 1)
        from.y = 1 - f;
      else
        to.y = f;
      break;
    case Image::FillMethod::Radial360:
      AddRadial(frame, image, lo, hi, c);
      return;
  }
  AddQuad(frame, lo + (hi - lo) * from, lo + (hi - lo) * to, from, to, c, sprite);
}

void UiGeometry::AddRawImage(const RawImage& image, const Frame& frame, const Color& c) {
  const Rect& uv = image.uvRect();
  AddQuad(frame, frame.Local({0, 0}), frame.Local({1, 1}), uv.min(), uv.max(), c,
          image.texture().get());
}

void UiGeometry::AddText(const Text& text, const Frame& frame, const Color& c, Entry& entry) {
  if (!text_ || text.text().empty() || text.fontSize() <= 0) return;
  const float perUnit = Canvas::scaleFactor() * std::abs(frame.placement.scale.y);
  if (perUnit < 1e-4f) return;
  const Rect& r = frame.placement.local;
  int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize() * perUnit)));
  const int wrap = r.width > 0 ? static_cast<int>(r.width * perUnit) : 0;
  const TextAlign align = HorizontalOf(text.alignment());
  const bool fit = text.resizeTextForBestFit();
  const int height = fit ? static_cast<int>(r.height * perUnit) : -1;
  Text::Drawn& drawn = text.drawn;
  if (!drawn.picture || drawn.pixelSize != pixelSize || drawn.wrap != wrap ||
      drawn.height != height || drawn.align != static_cast<int>(align) ||
      drawn.bold != text.bold() || drawn.fit != fit || drawn.text != text.text()) {
    const int asked = pixelSize;
    if (fit) pixelSize = text_->FitSize(text.text(), pixelSize, text.bold(), wrap, height, align);
    std::shared_ptr<Texture> made = text_->Get(text.text(), pixelSize, text.bold(), wrap, align);
    if (!made) return;
    drawn = {text.text(), asked, wrap,           height, static_cast<int>(align),
             text.bold(), fit,   std::move(made)};
  }
  const std::shared_ptr<Texture>& picture = drawn.picture;
  entry.keep = picture;
  const Vec2 size{picture->width() / perUnit, picture->height() / perUnit};
  Vec2 lo{r.x, r.y};
  if (align == TextAlign::Center) lo.x = r.x + (r.width - size.x) * 0.5f;
  if (align == TextAlign::Right) lo.x = r.xMax() - size.x;
  const int row = RowOf(text.alignment());
  lo.y = row == 0 ? r.yMax() - size.y : row == 1 ? r.y + (r.height - size.y) * 0.5f : r.y;
  // Unturned text lands on whole screen pixels, so its glyphs stay sharp.
  if (!frame.turned() && std::abs(frame.placement.scale.x) > 1e-6f) {
    const float k = Canvas::scaleFactor();
    const Vec2 at = frame.placement.ToCanvas(lo) * k;
    lo += (glm::round(at) - at) / (k * frame.placement.scale);
  }
  AddQuad(frame, lo, lo + size, {0, 0}, {1, 1}, c, picture.get());
}

// Whether a fitted text surely fits its box at the smallest size (each glyph bounded as in
// TextSpan, one line per word at most), so that fitting never leaves it overflowing.
bool FitsAtSmallest(const std::string& text, float width, float height, float pixels) {
  const float glyph = 1.5f * pixels;
  size_t longestWord = 0, word = 0, lines = 1;
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      lines += word > 0 || c == '\n';
      word = 0;
    } else {
      longestWord = std::max(longestWord, ++word);
    }
  }
  return glyph * static_cast<float>(longestWord) <= width &&
         glyph * static_cast<float>(lines) <= height;
}

// How far past its rectangle a text's picture can reach, in the element's own units. A text
// fitted to a rectangle of both sizes stays inside it (a pixel of rounding aside) unless it
// does not fit even at the smallest size; any other text may overflow by its whole span.
float UiGeometry::TextReach(const Text& text, const Frame& frame) {
  const float perUnit = Canvas::scaleFactor() * std::abs(frame.placement.scale.y);
  if (perUnit < 1e-4f) return 0;  // not drawn at all
  const Rect& r = frame.placement.local;
  const float pixels = static_cast<float>(text.fontSize()) * perUnit;
  const float width = r.width * perUnit, height = r.height * perUnit;
  const bool fitted = text.resizeTextForBestFit() && width >= 1 && height >= 1;
  if (!fitted) return TextSpan(text, pixels) / perUnit;
  const float smallest = std::min(pixels, static_cast<float>(TextCache::kSmallestFit));
  if (FitsAtSmallest(text.text(), width, height, smallest)) return 2 / perUnit;
  return (TextSpan(text, smallest) + 2) / perUnit;
}

UiGeometry::UiGeometry(TextCache* text)
    : text_(text), log_(std::make_unique<UiChangeLog>()), id_(++ids_) {
  UiChanges::Listen(log_.get());
}

UiGeometry::~UiGeometry() {
  if (log_) UiChanges::Unlisten(log_.get());
}

UiGeometry::UiGeometry(UiGeometry&& other) noexcept : text_(other.text_) {
  *this = std::move(other);
}
UiGeometry& UiGeometry::operator=(UiGeometry&& other) noexcept {
  if (this == &other) return *this;
  if (log_) UiChanges::Unlisten(log_.get());
  text_ = other.text_;
  log_ = std::move(other.log_);
  id_ = other.id_;
  vertices_ = std::move(other.vertices_);
  batches_ = std::move(other.batches_);
  nodes_ = std::move(other.nodes_);
  entries_ = std::move(other.entries_);
  canvases_ = std::move(other.canvases_);
  sceneChanges_ = other.sceneChanges_;
  canvasSize_ = other.canvasSize_;
  scale_ = other.scale_;
  built_ = other.built_;
  build_ = other.build_;
  whole_ = other.whole_;
  graphics_ = other.graphics_;
  remade_ = other.remade_;
  wholeBuilds_ = other.wholeBuilds_;
  shown_ = other.shown_;
  hidden_ = other.hidden_;
  target_ = &vertices_;
  other.built_ = false;
  return *this;
}

Color UiGeometry::TintOf(const Entry& e) const {
  return e.tint ? e.graphic->color() * e.tint->tintColor() : e.graphic->color();
}

// The first control targeting a graphic gives it its tint.
void UiGeometry::NoteTints(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (c->drawRole() != Role::Selectable || !c->enabled() || c->destroyed()) continue;
    const auto* control = static_cast<const Selectable*>(c.get());
    const Graphic* g = control->graphic();
    if (g && g->drawTint.build != build_) g->drawTint = {build_, control};
  }
}

// Notes the object and everything below it in drawing order, with the graphics to draw and
// the controls' tints.
void UiGeometry::Walk(GameObject& object, int parent) {
  if (!object.activeInHierarchy() || object.destroyed()) return;
  const RectTransform* rt = nullptr;
  const Canvas* canvas = nullptr;
  const CanvasGroup* group = nullptr;
  bool anyGraphic = false, anyControl = false;
  for (const auto& c : object.components()) {
    const bool live = !c->destroyed();
    switch (c->drawRole()) {
      case Role::RectTransform:
        if (!rt && live) rt = static_cast<const RectTransform*>(c.get());
        break;
      case Role::Canvas:
        if (!canvas && live) canvas = static_cast<const Canvas*>(c.get());
        break;
      case Role::CanvasGroup:
        if (!group && live) group = static_cast<const CanvasGroup*>(c.get());
        break;
      case Role::Image:
      case Role::RawImage:
      case Role::Text:
        anyGraphic = true;
        break;
      case Role::Selectable:
        anyControl = true;
        break;
      default:
        break;
    }
  }
  if (group && group->enabled() && !group->shown()) return;
  if (anyControl) NoteTints(object);
  const int index = static_cast<int>(nodes_.size());
  Node& node = nodes_.emplace_back();
  node.object = &object;
  node.rect = rt;
  node.parent = parent;
  node.root = canvas && parent < 0;
  node.canvas = canvas != nullptr;
  node.firstEntry = static_cast<int>(entries_.size());
  if (rt && !node.root) {
    rt->drawSlot = {id_, whole_, index};
    object.transform().MarkElement();
  }
  if (rt && anyGraphic)
    for (const auto& c : object.components()) {
      const Role role = c->drawRole();
      if (role != Role::Image && role != Role::RawImage && role != Role::Text) continue;
      if (!c->enabled() || c->destroyed()) continue;
      const auto* g = static_cast<const Graphic*>(c.get());
      g->drawSlot = {id_, whole_, static_cast<int>(entries_.size())};
      Entry& e = entries_.emplace_back();
      e.graphic = g;
      e.role = role;
      e.node = index;
      e.tint = nullptr;
      e.dirty = false;
    }
  nodes_[static_cast<size_t>(index)].entryEnd = static_cast<int>(entries_.size());
  for (Transform* child : object.transform().children()) Walk(*child->gameObject(), index);
  nodes_[static_cast<size_t>(index)].end = static_cast<int>(nodes_.size());
}

// Works out where a node lies from its parent (already placed).
void UiGeometry::Place(int index) {
  Node& n = nodes_[static_cast<size_t>(index)];
  const Node* p = n.parent >= 0 ? &nodes_[static_cast<size_t>(n.parent)] : nullptr;
  // The turns reach only through unbroken rows of elements below the root canvas.
  const int passed = p && p->rect && !p->root ? p->chain : -1;
  n.turned = false;
  n.chain = -1;
  n.next = -1;
  if (n.root || (!n.rect && n.canvas)) {
    n.placement = RectTransform::CanvasPlacement();
  } else if (n.rect) {
    n.placement = n.rect->PlacementIn(p ? p->placement : RectTransform::CanvasPlacement());
    n.chain = passed;
    if (const Quat q = n.object->transform().localRotation(); std::abs(q.w) < 0.99999f) {
      n.turned = true;
      n.turn = {n.placement.origin, q};
      n.next = passed;
      n.chain = index;
    }
  } else {
    n.placement = p ? p->placement : RectTransform::CanvasPlacement();
  }
}

// How far past its rectangle an entry can draw, in the element's own units.
float UiGeometry::Reach(const Entry& e, const Frame& frame) {
  if (e.role == Role::Text) return TextReach(static_cast<const Text&>(*e.graphic), frame);
  if (e.role == Role::Image) return 1.5f * static_cast<const Image&>(*e.graphic).shape().shadow;
  return 0;
}

void UiGeometry::Make(Entry& e) {
  const Node& n = nodes_[static_cast<size_t>(e.node)];
  const Frame frame{n.placement, nodes_.data(), n.chain};
  const size_t before = target_->size();
  madeTexture_ = nullptr;
  e.keep.reset();
  const Color tint = TintOf(e);
  drained_ = e.tint && e.tint->state() == SelectionState::Disabled;
  e.counted = tint.a > 0;
  ++remade_;
  // Off the canvas nothing is drawn, and a text is neither fitted nor rendered.
  if (e.counted && frame.MayShow(Reach(e, frame), shown_)) {
    if (e.role == Role::Image)
      AddImage(static_cast<const Image&>(*e.graphic), frame, tint);
    else if (e.role == Role::RawImage)
      AddRawImage(static_cast<const RawImage&>(*e.graphic), frame, tint);
    else
      AddText(static_cast<const Text&>(*e.graphic), frame, tint, e);
  }
  e.count = static_cast<int>(target_->size() - before);
  e.texture = e.count > 0 ? madeTexture_ : nullptr;
}

// Neighbouring graphics with the same texture share a batch.
void UiGeometry::MakeBatches() {
  batches_.clear();
  graphics_ = 0;
  for (const Entry& e : entries_) {
    graphics_ += e.counted;
    if (e.count == 0) continue;
    if (batches_.empty() || batches_.back().texture != e.texture)
      batches_.push_back({e.texture, e.first, 0});
    batches_.back().count += e.count;
  }
}

bool UiGeometry::NeedsWholeBuild(const std::vector<Canvas*>& canvases) const {
  return !built_ || log_->overflowed || SceneChanges::count != sceneChanges_ ||
         canvases != canvases_ || Canvas::size() != canvasSize_ || Canvas::scaleFactor() != scale_;
}

void UiGeometry::BuildWhole(const std::vector<Canvas*>& canvases) {
  log_->Clear();
  vertices_.clear();
  nodes_.clear();
  entries_.clear();
  canvases_ = canvases;
  sceneChanges_ = SceneChanges::count;
  canvasSize_ = Canvas::size();
  scale_ = Canvas::scaleFactor();  // texts are drawn in screen pixels
  shown_ = Canvas::rect();
  built_ = true;
  ++wholeBuilds_;
  whole_ = ++builds_;
  target_ = &vertices_;
  for (Canvas* canvas : canvases) {
    build_ = ++builds_;  // a control tints only within its own canvas
    const size_t firstNode = nodes_.size(), firstEntry = entries_.size();
    Walk(*canvas->gameObject(), -1);
    for (size_t i = firstNode; i < nodes_.size(); ++i) Place(static_cast<int>(i));
    for (size_t i = firstEntry; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (e.graphic->drawTint.build == build_) e.tint = e.graphic->drawTint.control;
      e.first = static_cast<int>(vertices_.size());
      Make(e);
    }
  }
  MakeBatches();
}

// The vertices again from the entries: the remade ones from fresh_, the others as they were.
void UiGeometry::Assemble() {
  std::vector<UiVertex> out;
  out.reserve(vertices_.size() + fresh_.size());
  for (Entry& e : entries_) {
    const std::vector<UiVertex>& from = e.dirty ? fresh_ : vertices_;
    const int at = static_cast<int>(out.size());
    out.insert(out.end(), from.begin() + e.first, from.begin() + e.first + e.count);
    e.first = at;
    e.dirty = false;
  }
  vertices_.swap(out);
  MakeBatches();
}

void UiGeometry::BuildChanges() {
  // A slot this renderer did not write this build: another renderer's (build everything, so
  // nothing is missed), or an element not drawn now (nothing to do).
  auto slotOf = [this](const UiSlot& s, bool& whole) {
    if (s.owner != id_) whole |= s.owner != 0;
    return s.owner == id_ && s.build == whole_ ? s.index : -1;
  };
  bool whole = false;
  dirty_.clear();
  auto markEntries = [this](int begin, int end) {
    for (int i = begin; i < end; ++i)
      if (!entries_[static_cast<size_t>(i)].dirty) {
        entries_[static_cast<size_t>(i)].dirty = true;
        dirty_.push_back(i);
      }
  };
  for (const RectTransform* rt : log_->placements) {
    const int n = slotOf(rt->drawSlot, whole);
    if (n < 0 || nodes_[static_cast<size_t>(n)].rect != rt) continue;
    const int end = nodes_[static_cast<size_t>(n)].end;
    for (int i = n; i < end; ++i) Place(i);
    markEntries(nodes_[static_cast<size_t>(n)].firstEntry,
                nodes_[static_cast<size_t>(end - 1)].entryEnd);
  }
  for (const Graphic* g : log_->looks) {
    const int e = slotOf(g->drawSlot, whole);
    if (e >= 0 && entries_[static_cast<size_t>(e)].graphic == g) markEntries(e, e + 1);
  }
  log_->Clear();
  if (whole) {
    for (int i : dirty_) entries_[static_cast<size_t>(i)].dirty = false;
    BuildWhole(canvases_);
    return;
  }
  // Remade triangles that fit where the old ones were go straight there.
  fresh_.clear();
  target_ = &fresh_;
  bool moved = false;
  for (int i : dirty_) {
    Entry& e = entries_[static_cast<size_t>(i)];
    const int oldFirst = e.first, oldCount = e.count;
    const Texture* oldTexture = e.texture;
    const bool oldCounted = e.counted;
    e.first = static_cast<int>(fresh_.size());
    Make(e);
    if (e.count == oldCount && e.texture == oldTexture && e.counted == oldCounted) {
      std::copy(fresh_.begin() + e.first, fresh_.end(), vertices_.begin() + oldFirst);
      fresh_.resize(static_cast<size_t>(e.first));
      e.first = oldFirst;
      e.dirty = false;
    } else {
      moved = true;
    }
  }
  target_ = &vertices_;
  if (moved) Assemble();
}

void UiGeometry::Build(const Engine& engine) { Build(UIDrawOrder::Canvases(engine)); }

void UiGeometry::Build(const std::vector<Canvas*>& canvases) {
  remade_ = 0;
  // A frame without any interface (a scene with none, an empty frame between two of the
  // game's) shows nothing and keeps what was made for the canvases until they are back.
  hidden_ = canvases.empty();
  if (hidden_) return;
  if (NeedsWholeBuild(canvases)) {
    BuildWhole(canvases);
    return;
  }
  if (log_->looks.empty() && log_->placements.empty()) return;
  BuildChanges();
}

}  // namespace engine
