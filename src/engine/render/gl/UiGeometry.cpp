#include "engine/render/gl/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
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

namespace {

using Role = Component::DrawRole;

}  // namespace

struct UiGeometry::Frame {
  RectTransform::Placement placement;
  const Turn* turns = nullptr;  // innermost first
  size_t turnCount = 0;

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
    return high.x > low.x && high.y > low.y && high.x > canvas.xMin() &&
           low.x < canvas.xMax() && high.y > canvas.yMin() && low.y < canvas.yMax();
  }
  Vec2 ToCanvas(Vec2 local) const {
    Vec2 p = placement.ToCanvas(local);
    for (size_t i = 0; i < turnCount; ++i) {
      const Vec3 turned = turns[i].rotation * Vec3(p - turns[i].pivot, 0);
      p = turns[i].pivot + Vec2(turned.x, turned.y);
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
  return 1.5f * pixels * static_cast<float>(text.text.size());
}

int RowOf(TextAnchor a) { return static_cast<int>(a) / 3; }  // 0 upper, 1 middle, 2 lower

}  // namespace

UiVertex* UiGeometry::Grow(int count, const Texture* texture) {
  if (batches_.empty() || batches_.back().texture != texture)
    batches_.push_back({texture, static_cast<int>(vertices_.size()), 0});
  batches_.back().count += count;
  vertices_.resize(vertices_.size() + static_cast<size_t>(count));
  return vertices_.data() + vertices_.size() - count;
}

void UiGeometry::Push(const UiVertex& v, const Texture* texture) {
  if (batches_.empty() || batches_.back().texture != texture)
    batches_.push_back({texture, static_cast<int>(vertices_.size()), 0});
  vertices_.push_back(v);
  ++batches_.back().count;
}

void UiGeometry::AddQuad(const Frame& frame, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, const Color& c,
                         const Texture* texture) {
  auto vertex = [&](float fx, float fy) {
    const Vec2 p = frame.ToCanvas({lo.x + (hi.x - lo.x) * fx, lo.y + (hi.y - lo.y) * fy});
    const Vec2 uv{uvLo.x + (uvHi.x - uvLo.x) * fx, uvLo.y + (uvHi.y - uvLo.y) * fy};
    return UiVertex{{p.x, p.y}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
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
  const float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
  const float sign = image.fillClockwise ? -1.0f : 1.0f;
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

  const Texture* texture = image.sprite.get();
  auto vertex = [&](Vec2 square) {
    const Vec2 f = (square + 1.0f) * 0.5f;
    const Vec2 p = frame.ToCanvas(lo + (hi - lo) * f);
    return UiVertex{{p.x, p.y}, {f.x, f.y}, {c.r, c.g, c.b, c.a}};
  };
  const UiVertex centre = vertex({0, 0});
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    Push(centre, texture);
    Push(vertex(OnSquare(angles[i])), texture);
    Push(vertex(OnSquare(angles[i + 1])), texture);
  }
}

void UiGeometry::AddImage(const Image& image, const Frame& frame, const Color& c) {
  Vec2 lo = frame.Local({0, 0}), hi = frame.Local({1, 1});
  const Texture* sprite = image.sprite.get();
  if (sprite && image.preserveAspect && sprite->height() > 0 && hi.y > lo.y) {
    const float want = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    const Vec2 size = hi - lo, mid = (lo + hi) * 0.5f;
    const Vec2 fit =
        size.x / size.y > want ? Vec2{size.y * want, size.y} : Vec2{size.x, size.x / want};
    lo = mid - fit * 0.5f;
    hi = mid + fit * 0.5f;
  }
  if (image.type == Image::Type::Simple || image.fillAmount() >= 1) {
    AddQuad(frame, lo, hi, {0, 0}, {1, 1}, c, sprite);
    return;
  }
  const float f = image.fillAmount();
  if (f <= 0) return;
  Vec2 from{0, 0}, to{1, 1};  // the shown part, as fractions
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      if (image.fillOrigin == 1)
        from.x = 1 - f;
      else
        to.x = f;
      break;
    case Image::FillMethod::Vertical:
      if (image.fillOrigin == 1)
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
  const Rect& uv = image.uvRect;
  AddQuad(frame, frame.Local({0, 0}), frame.Local({1, 1}), uv.min(), uv.max(), c,
          image.texture.get());
}

void UiGeometry::AddText(const Text& text, const Frame& frame, const Color& c) {
  if (!text_ || text.text.empty() || text.fontSize <= 0) return;
  const float perUnit = Canvas::scaleFactor() * std::abs(frame.placement.scale.y);
  if (perUnit < 1e-4f) return;
  const Rect& r = frame.placement.local;
  int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * perUnit)));
  const int wrap = r.width > 0 ? static_cast<int>(r.width * perUnit) : 0;
  const TextAlign align = HorizontalOf(text.alignment);
  const int height = text.resizeTextForBestFit ? static_cast<int>(r.height * perUnit) : -1;
  Text::Drawn& drawn = text.drawn;
  if (!drawn.picture || drawn.pixelSize != pixelSize || drawn.wrap != wrap ||
      drawn.height != height || drawn.align != static_cast<int>(align) || drawn.bold != text.bold ||
      drawn.fit != text.resizeTextForBestFit || drawn.text != text.text) {
    if (text.resizeTextForBestFit)
      pixelSize = text_->FitSize(text.text, pixelSize, text.bold, wrap, height, align);
    std::shared_ptr<Texture> made = text_->Get(text.text, pixelSize, text.bold, wrap, align);
    if (!made) return;
    drawn = {text.text,
             std::max(1, static_cast<int>(std::lround(text.fontSize * perUnit))),
             wrap,
             height,
             static_cast<int>(align),
             text.bold,
             text.resizeTextForBestFit,
             std::move(made)};
  }
  const std::shared_ptr<Texture>& picture = drawn.picture;
  keep_.push_back(picture);
  const Vec2 size{picture->width() / perUnit, picture->height() / perUnit};
  Vec2 lo{r.x, r.y};
  if (align == TextAlign::Center) lo.x = r.x + (r.width - size.x) * 0.5f;
  if (align == TextAlign::Right) lo.x = r.xMax() - size.x;
  const int row = RowOf(text.alignment);
  lo.y = row == 0 ? r.yMax() - size.y : row == 1 ? r.y + (r.height - size.y) * 0.5f : r.y;
  // Unturned text lands on whole screen pixels, so its glyphs stay sharp.
  if (frame.turnCount == 0 && std::abs(frame.placement.scale.x) > 1e-6f) {
    const float k = Canvas::scaleFactor();
    const Vec2 at = frame.placement.ToCanvas(lo) * k;
    lo += (glm::round(at) - at) / (k * frame.placement.scale);
  }
  AddQuad(frame, lo, lo + size, {0, 0}, {1, 1}, c, picture.get());
}

Color UiGeometry::TintOf(const Graphic& g) const {
  return g.drawTint.build == build_ ? g.color * g.drawTint.color : g.color;
}

// The first control targeting a graphic gives it its tint.
void UiGeometry::NoteTints(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (c->drawRole() != Role::Selectable || !c->enabled()) continue;
    const auto* control = static_cast<const Selectable*>(c.get());
    const Graphic* g = control->graphic();
    if (g && g->drawTint.build != build_) g->drawTint = {build_, control->tintColor()};
  }
}

// Walks the canvas in drawing order, working out each element's placement from its parent's
// (once per element), and notes the elements to draw and the controls' tints.
void UiGeometry::Visit(GameObject& object, const RectTransform::Placement& parentPlacement,
                       TurnRange parentTurns) {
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
  if (group && group->enabled() && !group->shown) return;
  if (anyControl) NoteTints(object);
  const bool root = canvas && canvas->isRootCanvas();
  // What this element's children are laid out in, and the turns that act on them.
  RectTransform::Placement placement = parentPlacement;
  TurnRange turns{turns_.size(), 0};
  if (root) {
    placement = RectTransform::CanvasPlacement();
  } else if (rt) {
    placement = rt->PlacementIn(parentPlacement);
    turns = parentTurns;
    if (const Quat q = object.transform().localRotation(); std::abs(q.w) < 0.99999f) {
      const size_t begin = turns_.size();
      turns_.push_back({placement.origin, q});
      for (size_t i = 0; i < parentTurns.count; ++i)
        turns_.push_back(turns_[parentTurns.begin + i]);
      turns = {begin, parentTurns.count + 1};
    }
  } else if (canvas) {
    placement = RectTransform::CanvasPlacement();
  }
  if (rt && anyGraphic) drawn_.push_back({&object, placement, root ? TurnRange{} : turns});
  // The turns reach only through unbroken rows of elements below the root canvas.
  const TurnRange passed = rt && !root ? turns : TurnRange{turns_.size(), 0};
  for (Transform* child : object.transform().children())
    Visit(*child->gameObject(), placement, passed);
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
  const float pixels = static_cast<float>(text.fontSize) * perUnit;
  const float width = r.width * perUnit, height = r.height * perUnit;
  const bool fitted = text.resizeTextForBestFit && width >= 1 && height >= 1;
  if (!fitted) return TextSpan(text, pixels) / perUnit;
  const float smallest = std::min(pixels, static_cast<float>(TextCache::kSmallestFit));
  if (FitsAtSmallest(text.text, width, height, smallest)) return 2 / perUnit;
  return (TextSpan(text, smallest) + 2) / perUnit;
}

void UiGeometry::AddObject(const Drawn& d) {
  const Frame frame{d.placement, d.turns.count ? &turns_[d.turns.begin] : nullptr, d.turns.count};
  for (const auto& c : d.object->components()) {
    const Role role = c->drawRole();
    if (role != Role::Image && role != Role::RawImage && role != Role::Text) continue;
    const auto* g = static_cast<const Graphic*>(c.get());
    if (!g->enabled()) continue;
    const Color tint = TintOf(*g);
    if (tint.a <= 0) continue;
    ++graphics_;
    // Off the canvas nothing is drawn, and a text is neither fitted nor rendered.
    if (!frame.MayShow(role == Role::Text ? TextReach(static_cast<const Text&>(*g), frame) : 0,
                       shown_))
      continue;
    if (role == Role::Image)
      AddImage(static_cast<const Image&>(*g), frame, tint);
    else if (role == Role::RawImage)
      AddRawImage(static_cast<const RawImage&>(*g), frame, tint);
    else
      AddText(static_cast<const Text&>(*g), frame, tint);
  }
}

void UiGeometry::Build(const Engine& engine) { Build(UIDrawOrder::Canvases(engine)); }

void UiGeometry::Build(const std::vector<Canvas*>& canvases) {
  vertices_.clear();
  batches_.clear();
  keep_.clear();
  graphics_ = 0;
  shown_ = Canvas::rect();
  for (Canvas* canvas : canvases) {
    drawn_.clear();
    turns_.clear();
    build_ = ++builds_;
    Visit(*canvas->gameObject(), RectTransform::CanvasPlacement(), {});
    for (const Drawn& d : drawn_) AddObject(d);
  }
}

}  // namespace engine
