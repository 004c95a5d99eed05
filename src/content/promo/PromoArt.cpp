/*
 * Paints promo pictures entirely from numbers. PaintPromoPicture takes a pixel size for the kind,
 * creates a texture, lays the scenery, stands the vehicle on the road height that PaintScenery
 * returns and puts the captions on last, because each shape covers what was painted before it.
 * Positions are mostly fractions of the width or height, so the same helpers serve square,
 * portrait and wide pictures. The game table supplies title, colours and motif, and its ids become
 * the picture names.
 */
#include "content/promo/PromoArt.h"

#include <algorithm>

#include "content/promo/Canvas2D.h"

namespace game::promo {

using engine::Color;

namespace {

constexpr Color kWindow = Color::FromBytes(170, 215, 240);
constexpr Color kTyre = Color::FromBytes(28, 28, 32);
constexpr Color kRim = Color::FromBytes(200, 200, 210);
constexpr Color kRoad = Color::FromBytes(60, 62, 70);
constexpr Color kShade = Color(0, 0, 0, 0.55f);

// Paints a vehicle in its own units: x along its length (about -1 .. 1), y up from the road.
class VehiclePainter {
 public:
  // `roadY` is the pixel row where the wheels touch, and `unit` is how many pixels one vehicle
  // unit takes.
  VehiclePainter(Canvas2D& c, float centreX, float roadY, float unit)
      : c_(c), x_(centreX), y_(roadY), s_(unit) {}
  void Part(float x, float y, float w, float h, Color colour, float radius = 0.05f) {
    // Canvas rows grow downwards while vehicle heights grow upwards, so the rectangle starts at
    // the part's top edge, y + h. With the road at 300 and a unit of 100, a part at 0.25 with
    // height 0.78 covers rows 197 to 275.
    c_.Rect(x_ + x * s_, y_ - (y + h) * s_, w * s_, h * s_, colour, radius * s_);
  }
  void Wheel(float x, float r) {
    // The centre sits one radius above the road, so a wheel of whatever size rests on it.
    c_.Disc(x_ + x * s_, y_ - r * s_, r * s_, kTyre);
    c_.Disc(x_ + x * s_, y_ - r * s_, r * 0.5f * s_, kRim);
  }

 private:
  Canvas2D& c_;
  float x_, y_, s_;
};

// Order matters: windows go over bodies, and wheels come last to cover the bodies' lower edges.
// Lengths are in vehicle units, so the picture's size plays no part here.
void PaintVehicle(VehiclePainter& v, const PromoGame& g) {
  switch (g.motif) {
    case Motif::Truck:
      v.Part(-1.0f, 0.25f, 1.32f, 0.78f, g.accent);
      v.Part(0.38f, 0.25f, 0.58f, 0.58f, g.body, 0.08f);
      v.Part(0.6f, 0.55f, 0.3f, 0.2f, kWindow);
      for (float x : {-0.72f, -0.3f, 0.68f}) v.Wheel(x, 0.2f);
      break;
    case Motif::Plow:
      v.Part(-0.95f, 0.28f, 1.05f, 0.5f, g.body);
      v.Part(0.15f, 0.28f, 0.6f, 0.66f, g.body, 0.08f);
      v.Part(0.38f, 0.62f, 0.3f, 0.22f, kWindow);
      v.Part(0.8f, 0.05f, 0.22f, 0.55f, g.accent, 0.03f);
      for (float x : {-0.65f, 0.45f}) v.Wheel(x, 0.24f);
      break;
    case Motif::Bus:
      v.Part(-1.05f, 0.2f, 2.1f, 0.78f, g.body, 0.1f);
      // Left edges run from -0.92 to 0.52 in steps of 0.36; the fifth window ends at 0.8, inside
      // the body's 1.05.
      for (int i = 0; i < 5; ++i) v.Part(-0.92f + 0.36f * i, 0.58f, 0.28f, 0.26f, kWindow);
      v.Part(-1.05f, 0.35f, 2.1f, 0.08f, g.accent, 0);
      for (float x : {-0.62f, 0.62f}) v.Wheel(x, 0.2f);
      break;
    case Motif::Tractor:
      v.Part(-0.2f, 0.3f, 0.95f, 0.36f, g.body);
      v.Part(-0.75f, 0.3f, 0.6f, 0.75f, g.body, 0.06f);
      v.Part(-0.66f, 0.62f, 0.42f, 0.34f, kWindow);
      v.Part(0.45f, 0.66f, 0.07f, 0.3f, kTyre, 0.02f);
      v.Wheel(-0.45f, 0.4f);
      v.Wheel(0.55f, 0.22f);
      break;
    case Motif::MonsterTruck:
      // The body's underside at 0.62 lies below the wheel tops at 0.84, so the tyres overlap it.
      v.Part(-0.85f, 0.62f, 1.7f, 0.36f, g.body, 0.12f);
      v.Part(-0.25f, 0.9f, 0.6f, 0.3f, g.body, 0.1f);
      v.Part(-0.15f, 0.95f, 0.4f, 0.18f, kWindow);
      v.Part(-0.85f, 0.68f, 1.7f, 0.06f, g.accent, 0);
      for (float x : {-0.58f, 0.58f}) v.Wheel(x, 0.42f);
      break;
  }
}

// Sky, sun, ground and a road with its dashes; returns the road line's height in pixels.
float PaintScenery(Canvas2D& c, const PromoGame& g, float groundFraction, float sunY) {
  const int w = c.width(), h = c.height();
  // Both gradients meet at this whole row, so sky and ground share one horizon.
  const int ground = int(h * groundFraction);
  c.VerticalGradient(0, ground, g.sky, Color::Lerp(g.sky, Color::white, 0.55f));
  c.Disc(w * 0.84f, h * sunY, h * 0.09f, Color::FromBytes(255, 236, 150));
  c.VerticalGradient(ground, h, g.ground, Color::Lerp(g.ground, Color::black, 0.35f));
  // The asphalt begins a little above the returned line, which puts the tyres on the road rather
  // than at its far edge. An icon 256 high has its ground at 153, its road line at about 189 and
  // its asphalt from about 184.
  const float road = ground + (h - ground) * 0.35f;
  c.Rect(0, road - h * 0.02f, float(w), (h - ground) * 0.4f, kRoad, 0);
  // Dashes are half as long as their spacing, so gaps match them. The two-pixel minimum takes over
  // only when a picture is less than about 167 pixels high.
  for (float x = w * 0.03f; x < w; x += w * 0.16f)
    c.Rect(x, road + (h - ground) * 0.16f, w * 0.08f, std::max(h * 0.012f, 2.0f),
           Color::FromBytes(250, 230, 120), 1);
  return road;
}

// A rounded badge with a caption, as the "play" buttons the store pictures carry.
void Badge(Canvas2D& c, const std::string& text, float cx, float cy, float w, float h, Color fill) {
  // The shadow goes first, shifted right and down, so the fill leaves only its edge showing. A
  // radius of half the height turns both ends into half circles.
  c.Rect(cx - w / 2 + 3, cy - h / 2 + 4, w, h, kShade, h / 2);
  c.Rect(cx - w / 2, cy - h / 2, w, h, fill, h / 2);
  c.Text(text, cx, cy, int(h * 0.5f), Color::white, w * 0.85f);
}

// Both passes use the same size and width limit, so a long title shrinks equally in each and the
// shadow stays aligned.
void Title(Canvas2D& c, const std::string& text, float cy, int size) {
  const float cx = c.width() / 2.0f, maxWidth = c.width() * 0.9f;
  c.Text(text, cx + 3, cy + 3, size, kShade, maxWidth);
  c.Text(text, cx, cy, size, Color::white, maxWidth);
}

struct Size {
  int w, h;
};

Size PictureSize(PromoPicture kind) {
  switch (kind) {
    case PromoPicture::Icon:
      return {256, 256};
    case PromoPicture::ExitPic:
      return {360, 480};
    case PromoPicture::BigAd:
      return {1024, 576};
    case PromoPicture::Feature:
    case PromoPicture::Plain:
      return {640, 360};
  }
  // Reached only by a value outside the enum; a new kind needs its own case above, or it gets the
  // icon's size.
  return {256, 256};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. The four colours follow the order sky, ground, body, accent; swapping two still compiles.
const std::vector<PromoGame>& PromoGames() {
  static const std::vector<PromoGame> games = {
      {"harbortruck", "HARBOR TRUCK", Color::FromBytes(40, 110, 190), Color::FromBytes(70, 80, 95),
       Color::FromBytes(230, 90, 40), Color::FromBytes(40, 150, 200), Motif::Truck},
      {"snowplowrush", "SNOW PLOW RUSH", Color::FromBytes(120, 170, 220),
       Color::FromBytes(235, 240, 250), Color::FromBytes(250, 170, 30),
       Color::FromBytes(90, 95, 110), Motif::Plow},
      {"citybusdriver", "CITY BUS DRIVER", Color::FromBytes(250, 150, 80),
       Color::FromBytes(90, 140, 70), Color::FromBytes(250, 205, 40), Color::FromBytes(30, 120, 60),
       Motif::Bus},
      {"tractorvalley", "TRACTOR VALLEY", Color::FromBytes(110, 190, 235),
       Color::FromBytes(120, 90, 50), Color::FromBytes(60, 160, 60), Color::FromBytes(230, 200, 60),
       Motif::Tractor},
      {"monsterjump", "MONSTER JUMP", Color::FromBytes(90, 50, 140), Color::FromBytes(110, 70, 60),
       Color::FromBytes(150, 220, 40), Color::FromBytes(240, 60, 120), Motif::MonsterTruck},
  };
  return games;
}

// "BigAd" keeps its capitals, which matter wherever file names are case-sensitive.
std::string PromoPictureName(const PromoGame& game, PromoPicture kind) {
  switch (kind) {
    case PromoPicture::Icon:
      return game.id + "icon.jpg";
    case PromoPicture::Feature:
      return game.id + "feature.jpg";
    case PromoPicture::ExitPic:
      return game.id + "exitpic.jpg";
    case PromoPicture::BigAd:
      return game.id + "BigAd.jpg";
    case PromoPicture::Plain:
      return game.id + ".jpg";
  }
  return game.id + ".jpg";
}

std::shared_ptr<engine::Texture> PaintPromoPicture(const PromoGame& game, PromoPicture kind) {
  const Size size = PictureSize(kind);
  auto texture =
      std::make_shared<engine::Texture>(PromoPictureName(game, kind), size.w, size.h, Color::black);
  Canvas2D c(*texture);
  const float w = float(size.w), h = float(size.h);
  const bool icon = kind == PromoPicture::Icon, portrait = kind == PromoPicture::ExitPic;
  const float road = PaintScenery(c, game, icon ? 0.6f : 0.66f, icon ? 0.2f : 0.42f);
  // The tighter of the two limits sets the scale. The big ad gets min(266, 207), about 207 pixels
  // per unit, held by its height; the exit picture gets min(94, 144), about 94, held by its width.
  const float unit = std::min(w * (icon ? 0.36f : 0.26f), h * (portrait ? 0.3f : 0.36f));
  VehiclePainter vehicle(c, w * (icon ? 0.5f : 0.45f), road, unit);
  PaintVehicle(vehicle, game);
  // The icon carries its title on a dark strip that starts below the road line, so the wheels stay
  // clear, and it returns before the larger title and the badges.
  if (icon) {
    c.Rect(0, h * 0.78f, w, h * 0.22f, Color(0, 0, 0, 0.6f), 0);
    c.Text(game.title, w / 2, h * 0.89f, 30, Color::white, w * 0.92f);
    return texture;
  }
  Title(c, game.title, h * (portrait ? 0.14f : 0.16f), int(h * (portrait ? 0.085f : 0.12f)));
  // Plain matches neither badge condition and ends with its title alone.
  if (kind == PromoPicture::BigAd || portrait)
    Badge(c, "PLAY FREE", w * (portrait ? 0.5f : 0.8f), h * (portrait ? 0.9f : 0.86f),
          w * (portrait ? 0.6f : 0.25f), h * (portrait ? 0.1f : 0.12f), game.accent);
  if (kind == PromoPicture::Feature)
    Badge(c, "NEW", w * 0.12f, h * 0.9f, w * 0.16f, h * 0.1f, Color::FromBytes(220, 40, 60));
  return texture;
}

}  // namespace game::promo
