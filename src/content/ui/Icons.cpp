/*
 * Paints the interface's icons in code and keeps them. An icon is a list of Layer entries, each a
 * colour and a signed distance function built from shapes such as Circle, Box and Polygon; Paint
 * samples these at pixel centres, except for the emblem, which PaintEmblem fills from EmblemAt.
 * IconPicture rounds the wanted size with IconStep, paints on first use and records the texture in
 * PaintedIcons. From that record IconImage::Refresh learns which icon a sprite shows and swaps in
 * another size when the drawn size calls for it. IconForButton separately picks an icon from a
 * button's name or caption.
 */
#include "content/ui/Icons.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "content/LaunchOptions.h"
#include "content/ui/Emblem.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::ui {

namespace {

using engine::Color;
using P = engine::Vec2;  // icon units: 0..1 across, y down

// Signed distances (negative inside) in icon units.
float Circle(P p, P c, float r) { return glm::length(p - c) - r; }

// The absolute value folds the point into one quarter about the centre, so one corner serves all
// four. Shrinking by r first and taking r off the distance at the end rounds the corners without
// growing the box; r must not exceed half the shorter side. With lo 0, hi 1 and r 0, the point
// (0.5, 0.2) gives q = (-0.5, -0.2) and a distance of -0.2.
float Box(P p, P lo, P hi, float r = 0) {
  const P c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  const P q = glm::abs(p - c) - half + P(r);
  return glm::length(glm::max(q, P(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// w is half the line's thickness: r 0.34 with w 0.055 covers radii from 0.285 to 0.395.
float Ring(P p, P c, float r, float w) { return std::abs(glm::length(p - c) - r) - w; }

// Projects the point on the line and holds h to 0..1, so past an end the distance is to that end
// and the caps come out round. w is half the thickness. a and b must differ, or h divides by zero.
float Segment(P p, P a, P b, float w) {
  const P pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - w;
}

// Any simple polygon, corners in order.
float Polygon(P p, const std::vector<P>& v) {
  // d stays a squared distance until the return, so one square root serves all edges. v must not
  // be empty, as v[0] is read first.
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const P e = v[j] - v[i], w = p - v[i];
    // From the edge's nearest point to p. Two equal neighbouring corners would make this zero over
    // zero.
    const P b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // Even-odd test: a level ray from the point flips s at each edge it crosses, and an odd number
    // of flips leaves s at -1, inside. Using >= at one end and < at the other counts a corner
    // shared by two edges once. The corners may run either way round.
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// A five-pointed star round `c`, points `r` out, the inner corners at `inner` of that.
float Star(P p, P c, float r, float inner) {
  std::vector<P> v;
  for (int i = 0; i < 10; ++i) {
    // -1.5707963 is a quarter turn back, which points up because y runs down; 0.6283185 is 36
    // degrees, a tenth of a turn. Even corners are the points and odd ones the notches: r 0.1 with
    // inner 0.45 puts the notches 0.045 out.
    const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
    const float k = i % 2 ? r * inner : r;
    v.push_back(c + P(std::cos(a), std::sin(a)) * k);
  }
  return Polygon(p, v);
}

// The point turned by `a` radians about `c`.
P Turn(P p, P c, float a) {
  // Turning the sample point makes the shape tested with it appear turned the other way.
  const P d = p - c;
  return c + P(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
}

// Negative where either shape is, so the result covers both.
float Union(float a, float b) { return std::min(a, b); }
// Negative only inside a and outside b, which takes b out of a. Order matters: a shape joined
// after the cut is not cut.
float Cut(float a, float b) { return std::max(a, -b); }

// One colour layer of an icon.
struct Layer {
  Color color;
  // Must return icon units, since Paint scales the value to pixels to smooth the outline.
  std::function<float(P)> shape;
};

const Color kWhite = Color::white;

float Speaker(P p) {
  // The horn starts at x 0.26, within the box that ends at 0.3, so the two overlap and leave no
  // seam.
  return Union(Box(p, {0.12f, 0.37f}, {0.3f, 0.63f}, 0.03f),
               Polygon(p, {{0.26f, 0.37f}, {0.5f, 0.17f}, {0.5f, 0.83f}, {0.26f, 0.63f}}));
}

float ArrowLeft(P p) {
  return Union(Polygon(p, {{0.12f, 0.5f}, {0.48f, 0.18f}, {0.48f, 0.82f}}),
               Box(p, {0.4f, 0.41f}, {0.86f, 0.59f}, 0.04f));
}

// Layers are returned in painting order, the first at the bottom. The shapes capture nothing by
// reference, so they stay usable after this returns.
std::vector<Layer> LayersOf(Icon icon) {
  switch (icon) {
    case Icon::Gear:
      return {{kWhite, [](P p) {
                 float d = Circle(p, {0.5f, 0.5f}, 0.3f);
                 // Eight teeth 45 degrees apart: the point is turned and tested against one
                 // upright tooth. That tooth runs from y 0.08 to 0.3 while the disc's edge is at
                 // 0.2, so it is rooted in the disc and stands 0.12 proud.
                 for (int i = 0; i < 8; ++i) {
                   const P q = Turn(p, {0.5f, 0.5f}, static_cast<float>(i) * 0.785398f);
                   d = Union(d, Box(q, {0.43f, 0.08f}, {0.57f, 0.3f}, 0.03f));
                 }
                 return Cut(d, Circle(p, {0.5f, 0.5f}, 0.12f));
               }}};
    case Icon::Share:
      return {{kWhite, [](P p) {
                 const P a{0.72f, 0.2f}, b{0.28f, 0.5f}, c{0.72f, 0.8f};
                 float d = Union(Circle(p, a, 0.12f), Circle(p, b, 0.12f));
                 d = Union(d, Circle(p, c, 0.12f));
                 return Union(d, Union(Segment(p, a, b, 0.04f), Segment(p, b, c, 0.04f)));
               }}};
    case Icon::SoundOn:
      return {{kWhite, [](P p) {
                 const P c{0.5f, 0.5f};
                 // The waves are kept to a wedge opening to the right: at x 0.8 it reaches 0.39
                 // above and below the middle.
                 const bool right = p.x > 0.56f && std::abs(p.y - 0.5f) < (p.x - 0.5f) * 1.3f;
                 float waves = Union(Ring(p, c, 0.17f, 0.04f), Ring(p, c, 0.33f, 0.04f));
                 // Outside the wedge the distance is raised to at least 0.02, so the point counts
                 // as outside the rings. At 64 pixels Paint then gets 0.5 - 0.02 * 62, which is
                 // below zero, and paints nothing.
                 if (!right) waves = std::max(waves, 0.02f);
                 return Union(Speaker(p), waves);
               }}};
    case Icon::SoundOff:
      return {{kWhite, [](P p) {
                 const float cross = Union(Segment(p, {0.62f, 0.36f}, {0.88f, 0.64f}, 0.045f),
                                           Segment(p, {0.62f, 0.64f}, {0.88f, 0.36f}, 0.045f));
                 return Union(Speaker(p), cross);
               }}};
    case Icon::Pause:
      return {{kWhite, [](P p) {
                 return Union(Box(p, {0.22f, 0.16f}, {0.42f, 0.84f}, 0.05f),
                              Box(p, {0.58f, 0.16f}, {0.78f, 0.84f}, 0.05f));
               }}};
    case Icon::Camera:
      return {{kWhite, [](P p) {
                 float body = Union(Box(p, {0.08f, 0.3f}, {0.92f, 0.84f}, 0.08f),
                                    Box(p, {0.34f, 0.18f}, {0.66f, 0.36f}, 0.05f));
                 // The lens is joined after the cut, leaving a clear ring between radius 0.12 and
                 // 0.2. Joined before it, the disc would be cut away with the hole.
                 body = Cut(body, Circle(p, {0.5f, 0.57f}, 0.2f));
                 return Union(body, Circle(p, {0.5f, 0.57f}, 0.12f));
               }}};
    case Icon::Leaderboard:
      return {{kWhite, [](P p) {
                 float d = Box(p, {0.1f, 0.5f}, {0.36f, 0.88f}, 0.03f);
                 d = Union(d, Box(p, {0.38f, 0.26f}, {0.62f, 0.88f}, 0.03f));
                 d = Union(d, Box(p, {0.64f, 0.6f}, {0.9f, 0.88f}, 0.03f));
                 // The star fits within the middle bar, which spans x 0.38 to 0.62, so it shows as
                 // a hole there.
                 return Cut(d, Star(p, {0.5f, 0.44f}, 0.1f, 0.45f));
               }}};
    case Icon::Achievements:
      return {{kWhite, [](P p) {
                 // The box removes what lies above y 0.16, the circle's own centre, leaving the
                 // lower half as the bowl.
                 float cup = Cut(Circle(p, {0.5f, 0.16f}, 0.3f), Box(p, {0, -1}, {1, 0.16f}));
                 cup = Union(cup, Box(p, {0.2f, 0.12f}, {0.8f, 0.2f}, 0.02f));
                 const float handles = Union(Ring(p, {0.2f, 0.3f}, 0.1f, 0.035f),
                                             Ring(p, {0.8f, 0.3f}, 0.1f, 0.035f));
                 float d = Union(cup, std::max(handles, -Box(p, {0, 0.12f}, {1, 1})));
                 d = Union(d, Box(p, {0.45f, 0.44f}, {0.55f, 0.7f}));
                 return Union(d, Box(p, {0.28f, 0.7f}, {0.72f, 0.86f}, 0.04f));
               }}};
    case Icon::MoreGames:
      return {{kWhite, [](P p) {
                 float d = Box(p, {0.12f, 0.12f}, {0.46f, 0.46f}, 0.07f);
                 d = Union(d, Box(p, {0.54f, 0.12f}, {0.88f, 0.46f}, 0.07f));
                 d = Union(d, Box(p, {0.12f, 0.54f}, {0.46f, 0.88f}, 0.07f));
                 return Union(d, Box(p, {0.54f, 0.54f}, {0.88f, 0.88f}, 0.07f));
               }}};
    case Icon::Back:
      return {{kWhite, ArrowLeft}};
    case Icon::Next:
      // Mirrors the point about x 0.5, so the left arrow's shape points right.
      return {{kWhite, [](P p) { return ArrowLeft({1 - p.x, p.y}); }}};
    case Icon::Lock:
      return {{kWhite, [](P p) {
                 // The cut keeps the ring above y 0.4; the two legs then carry it down to 0.5,
                 // into the body that starts at 0.46.
                 const float shackle =
                     Cut(Ring(p, {0.5f, 0.38f}, 0.19f, 0.06f), Box(p, {0, 0.4f}, {1, 1}));
                 float d = Union(shackle, Box(p, {0.31f, 0.36f}, {0.37f, 0.5f}));
                 d = Union(d, Box(p, {0.63f, 0.36f}, {0.69f, 0.5f}));
                 d = Union(d, Box(p, {0.18f, 0.46f}, {0.82f, 0.9f}, 0.07f));
                 const float hole = Union(Circle(p, {0.5f, 0.62f}, 0.07f),
                                          Box(p, {0.47f, 0.62f}, {0.53f, 0.78f}, 0.02f));
                 return Cut(d, hole);
               }}};
    case Icon::Coin:
      // This disc is 0.07 wider than the gold one painted over it, so it is left showing as a rim.
      // The last layer's alpha of 200 lets some of the gold through.
      return {{Color::FromBytes(190, 120, 10),
               [](P p) {
                 return Circle(p, {0.5f, 0.5f}, 0.44f);
               }},
              {colors::gold,
               [](P p) {
                 return Circle(p, {0.5f, 0.5f}, 0.37f);
               }},
              {Color::FromBytes(215, 150, 20),
               [](P p) {
                 return Star(p, {0.5f, 0.52f}, 0.22f, 0.45f);
               }},
              {Color::FromBytes(255, 240, 170, 200), [](P p) {
                 return Ring(p, {0.5f, 0.5f}, 0.32f, 0.015f);
               }}};
    case Icon::Star:
      return {{Color::FromBytes(200, 120, 10),
               [](P p) {
                 return Star(p, {0.5f, 0.54f}, 0.47f, 0.47f);
               }},
              {colors::gold,
               [](P p) {
                 return Star(p, {0.5f, 0.54f}, 0.39f, 0.47f);
               }},
              {Color::FromBytes(255, 240, 160), [](P p) {
                 return Star(p, {0.47f, 0.5f}, 0.16f, 0.47f);
               }}};
    case Icon::Video:
      return {{kWhite, [](P p) {
                 const float frame = Box(p, {0.08f, 0.2f}, {0.92f, 0.8f}, 0.12f);
                 return Cut(frame, Polygon(p, {{0.4f, 0.34f}, {0.66f, 0.5f}, {0.4f, 0.66f}}));
               }}};
    case Icon::Home:
      return {{kWhite, [](P p) {
                 float d = Polygon(p, {{0.5f, 0.1f}, {0.92f, 0.5f}, {0.08f, 0.5f}});
                 d = Union(d, Box(p, {0.2f, 0.42f}, {0.8f, 0.88f}, 0.03f));
                 // The door runs to 0.92, past the wall's end at 0.88, so it is open at the bottom
                 // instead of closed by a thin sill.
                 return Cut(d, Box(p, {0.42f, 0.6f}, {0.58f, 0.92f}, 0.02f));
               }}};
    case Icon::Headlights:
      // The dashboard's headlight sign: a lamp rounded at the front, beams going ahead.
      return {{kWhite, [](P p) {
                 float lamp =
                     Union(Circle(p, {0.62f, 0.5f}, 0.24f), Box(p, {0.5f, 0.26f}, {0.62f, 0.74f}));
                 // The circle reaches back to x 0.38; cutting at 0.5 gives the lamp its flat side.
                 lamp = Cut(lamp, Box(p, {0, 0}, {0.5f, 1}));
                 // 1 stands for far outside, so the first Union takes the beam's own distance.
                 float beams = 1;
                 for (float y : {0.3f, 0.5f, 0.7f})
                   beams = Union(beams, Segment(p, {0.1f, y + 0.04f}, {0.38f, y}, 0.045f));
                 return Union(lamp, beams);
               }}};
    case Icon::Replay:
      // A film's play sign inside a ring that turns back on itself: play that run again.
      return {{kWhite, [](P p) {
                 const P c{0.5f, 0.54f};
                 // The 0.3 in the test below is a slope: in the upper left quarter, the ring is
                 // kept just up to about 17 degrees above the level of its centre.
                 float ring = Ring(p, c, 0.34f, 0.055f);
                 // A gap at the upper left, where the arrow head sits.
                 if (p.x < 0.5f && p.y < c.y && (c.y - p.y) > (0.5f - p.x) * 0.3f)
                   ring = std::max(ring, 0.02f);
                 const float head = Polygon(p, {{0.58f, 0.06f}, {0.34f, 0.22f}, {0.58f, 0.38f}});
                 const float play = Polygon(p, {{0.42f, 0.38f}, {0.68f, 0.54f}, {0.42f, 0.70f}});
                 return Union(Union(ring, head), play);
               }}};
    case Icon::Emblem:
      // Paint handles the emblem before it asks for layers.
      return {};
    case Icon::Retry:
      return {{kWhite, [](P p) {
                 const P c{0.5f, 0.54f};
                 float ring = Ring(p, c, 0.3f, 0.065f);
                 // A gap at the upper right, where the arrow head sits.
                 if (p.x > 0.5f && p.y < c.y && (c.y - p.y) > (p.x - 0.5f) * 0.3f)
                   ring = std::max(ring, 0.02f);
                 const float head = Polygon(p, {{0.42f, 0.04f}, {0.66f, 0.24f}, {0.42f, 0.42f}});
                 return Union(ring, head);
               }}};
  }
  return {};
}

// The emblem is a picture rather than shapes: each pixel is the mean of 3 x 3 samples.
void PaintEmblem(engine::Texture& t) {
  constexpr int kSub = 3;
  // The width scales both axes, so the texture has to be square, as Paint makes it.
  const float px = static_cast<float>(t.width());
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      // Colours are summed weighted by alpha and divided by the summed alpha, so clear samples do
      // not darken an edge: one opaque red sample among nine gives full red at alpha 1/9. Where
      // all nine are clear the division is skipped.
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          const Color c = EmblemAt((static_cast<float>(x) + (sx + 0.5f) / kSub) / px,
                                   (static_cast<float>(y) + (sy + 0.5f) / kSub) / px);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      t.SetPixel(x, y, a > 0 ? Color{r / a, g / a, b / a, a / (kSub * kSub)} : Color::clear);
    }
}

// Paints the layers at `size` pixels: each pixel covered by the distance to its shape, which
// smooths every outline by about one pixel.
std::shared_ptr<engine::Texture> Paint(Icon icon, int size) {
  auto t = std::make_shared<engine::Texture>(
      std::string("icon-") + IconName(icon) + "-" + std::to_string(size), size, size, Color::clear);
  t->wrap = engine::TextureWrap::Clamp;
  if (LaunchOptions::nothingShown) return t;  // a run that draws nothing
  if (icon == Icon::Emblem) {
    PaintEmblem(*t);
    t->Apply();
    return t;
  }
  const std::vector<Layer> layers = LayersOf(icon);
  const float px = static_cast<float>(size);
  // A margin of about a pixel keeps the outermost edge off the picture's border.
  const float inset = 1.0f / px, span = 1 - 2 * inset;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const P p{(static_cast<float>(x) + 0.5f) / px, (static_cast<float>(y) + 0.5f) / px};
      // Maps the picture less its margin to 0..1, so border pixels sample just outside it: at 64
      // pixels the first centre lands at -0.5 / 62, about -0.008.
      const P at = (p - P(inset)) / span;
      Color out = Color::clear;
      for (const Layer& l : layers) {
        // px * span turns icon units into pixels. On the outline the cover is 0.5; half a pixel
        // inside it reaches 1, half a pixel outside 0.
        const float cover = std::clamp(0.5f - l.shape(at) * px * span, 0.0f, 1.0f);
        const float a = l.color.a * cover;
        // Also keeps total above zero for the divisions below.
        if (a <= 0) continue;
        // Lays this layer over those before it, with colours not multiplied by alpha; keep is what
        // still shows of them. A half-covering layer over an opaque one gives keep 0.5 and total
        // 1, an even mix.
        const float keep = out.a * (1 - a), total = a + keep;
        out = {(l.color.r * a + out.r * keep) / total, (l.color.g * a + out.g * keep) / total,
               (l.color.b * a + out.b * keep) / total, total};
      }
      t->SetPixel(x, y, out);
    }
  t->Apply();
  return t;
}

// Must stay ascending: IconStep takes the first step that is large enough and falls back on the
// last.
constexpr int kSteps[] = {12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128, 160, 192, 256, 320, 400};

}  // namespace

const char* IconName(Icon icon) {
  // Indexed by the enum's value, so the order must match Icon. A name left out would leave a null
  // pointer at the end, which Paint would put into a std::string.
  static constexpr std::array<const char*, kIconCount> kNames = {
      "gear",         "share",      "sound-on", "sound-off",  "pause",  "camera", "leaderboard",
      "achievements", "more-games", "back",     "lock",       "coin",   "star",   "video",
      "home",         "retry",      "next",     "headlights", "replay", "emblem"};
  return kNames[static_cast<size_t>(icon)];
}

bool IconIsColoured(Icon icon) {
  return icon == Icon::Coin || icon == Icon::Star || icon == Icon::Emblem;
}

int IconStep(float pixels) {
  // Half a pixel of shortfall is accepted: 32.4 still gets the 32 step, 32.6 goes up to 40.
  for (int step : kSteps)
    if (static_cast<float>(step) >= pixels - 0.5f) return step;
  // Beyond 400.5 pixels the largest picture has to do.
  return kSteps[std::size(kSteps) - 1];
}

namespace {
struct Painted {
  Icon icon;
  int step;
};
// Every icon picture painted so far, by its texture.
std::unordered_map<const engine::Texture*, Painted>& PaintedIcons() {
  static std::unordered_map<const engine::Texture*, Painted> painted;
  return painted;
}
}  // namespace

std::shared_ptr<engine::Texture> IconPicture(Icon icon, float pixels) {
  static std::map<std::pair<int, int>, std::shared_ptr<engine::Texture>> kept;
  const int step = IconStep(pixels);
  // Keyed by step rather than by the asked size, so 30 and 32 pixels share one picture. A new key
  // starts as a null pointer, which triggers the painting.
  auto& slot = kept[{static_cast<int>(icon), step}];
  if (!slot) {
    slot = Paint(icon, step);
    PaintedIcons()[slot.get()] = {icon, step};
  }
  return slot;
}

bool IsIconPicture(const engine::Texture& t) { return PaintedIcons().contains(&t); }

std::optional<Icon> IconForButton(const std::string& name, const std::string& caption) {
  // Names must match exactly, case included, which is why both "LEADERBOARD" and "Leaderboard" are
  // listed.
  static const std::map<std::string, Icon> kByName = {{"Settings", Icon::Gear},
                                                      {"Share", Icon::Share},
                                                      {"PauseButton", Icon::Pause},
                                                      {"CameraButton", Icon::Camera},
                                                      {"LEADERBOARD", Icon::Leaderboard},
                                                      {"ACHIEVEMENTS", Icon::Achievements},
                                                      {"MORE GAMES", Icon::MoreGames},
                                                      {"Back", Icon::Back},
                                                      {"Home", Icon::Home},
                                                      {"Menu", Icon::Home},
                                                      {"Retry", Icon::Retry},
                                                      {"Next", Icon::Next},
                                                      {"WatchVideo", Icon::Video},
                                                      {"Video", Icon::Video},
                                                      {"Watch", Icon::Video},
                                                      {"FreeCoins", Icon::Coin},
                                                      {"FreeCredit", Icon::Coin},
                                                      {"UseCoins", Icon::Coin},
                                                      {"Buy", Icon::Coin},
                                                      {"Store", Icon::MoreGames},
                                                      {"Resume", Icon::Next},
                                                      {"Leaderboard", Icon::Leaderboard},
                                                      {"Achievements", Icon::Achievements},
                                                      {"MoreGames", Icon::MoreGames},
                                                      {"WatchToUnlock", Icon::Video},
                                                      {"HeadlightsButton", Icon::Headlights},
                                                      {"Replay", Icon::Replay}};
  static const std::map<std::string, Icon> kByCaption = {
      {"<", Icon::Back},       {">", Icon::Next},        {"II", Icon::Pause},
      {"CAM", Icon::Camera},   {"BACK", Icon::Back},     {"MENU", Icon::Home},
      {"HOME", Icon::Home},    {"RETRY", Icon::Retry},   {"NEXT", Icon::Next},
      {"SHARE", Icon::Share},  {"SETTINGS", Icon::Gear}, {"LIGHTS", Icon::Headlights},
      {"REPLAY", Icon::Replay}};
  std::string upper = caption;
  // The cast to unsigned char matters: toupper is undefined for negative values, which bytes
  // beyond ASCII can be.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The name wins over the caption: a button named "Resume" gets Icon::Next even if its caption is
  // "MENU".
  if (auto it = kByName.find(name); it != kByName.end()) return it->second;
  if (auto it = kByCaption.find(upper); it != kByCaption.end()) return it->second;
  return std::nullopt;
}

// Runs each frame, so it does no painting unless the step has changed.
void IconImage::Refresh() {
  auto* image = GetComponent<engine::Image>();
  auto* rt = GetComponent<engine::RectTransform>();
  if (!image || !rt || !image->sprite()) return;
  // Looked up anew on each call, so a sprite swapped by other code is followed; a picture that is
  // not an icon is left alone.
  const auto it = PaintedIcons().find(image->sprite().get());
  if (it == PaintedIcons().end()) return;
  const engine::Vec2 size = rt->rect().size();
  // The longer side in screen pixels decides: 40 units at a scale factor of 1.5 is 60 pixels,
  // which takes the 64 step.
  const int step = IconStep(std::max(size.x, size.y) * engine::Canvas::scaleFactor());
  if (step != it->second.step)
    image->SetSprite(IconPicture(it->second.icon, static_cast<float>(step)));
}

engine::Image* AddIcon(GameObject* parent, const std::string& name, Icon icon, Vec2 anchor,
                       Vec2 offset, float size, Color tint) {
  auto* image = Element(parent, name, anchor, offset, {size, size})->AddComponent<engine::Image>();
  image->SetColor(tint);
  image->raycastTarget = false;  // the button under it takes the pointer
  image->SetPreserveAspect(true);
  // Painted for the size asked for here; the IconImage added next corrects it if the rect or the
  // scale turns out different.
  image->SetSprite(IconPicture(icon, size * engine::Canvas::scaleFactor()));
  image->gameObject()->AddComponent<IconImage>();
  return image;
}

}  // namespace game::ui
