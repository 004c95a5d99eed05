/*
 * Paints a level as a small picture from above and keeps it for later calls. LevelPicture looks in
 * the Painted map first; on a miss it loads the level, and Paint has PatchesOf turn the data into
 * a list of rotated rectangles, then colours each pixel by the last rectangle that covers it.
 * LevelPictureIfPainted reads the same map without loading or painting.
 */
#include "content/menu/LevelPicture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/LaunchOptions.h"
#include "content/level/LevelLoader.h"
#include "content/menu/MenuTextures.h"

namespace game::menu {

namespace {

using engine::Color;
using engine::Vec2;

constexpr int kWidth = 100, kHeight = 100;

// A rectangle of the ground, turned: `rotation` in degrees takes +z toward +x.
struct Patch {
  Vec2 centre, half;
  float cosR, sinR;
  Color colour;
  // Turns the point into the patch's own axes and compares it with the half sizes, edges included.
  // At rotation 90 (cosR 0, sinR 1) a point 3 units to the +x side gets lx 0 and lz 3, so it lies
  // along the patch's length.
  bool Covers(Vec2 p) const {
    const float dx = p.x - centre.x, dz = p.y - centre.y;
    const float lx = dx * cosR - dz * sinR, lz = dx * sinR + dz * cosR;
    return std::fabs(lx) <= half.x && std::fabs(lz) <= half.y;
  }
};

Patch Turned(float x, float z, float rotation, float sx, float sz, Color c) {
  const float r = rotation * 3.14159265f / 180.0f;
  return {{x, z}, {sx / 2, sz / 2}, std::cos(r), std::sin(r), c};
}

// A car whose colour has alpha 0 counts as having none and is painted red.
Color ObstacleColour(const Obstacle& o) {
  switch (o.kind) {
    case ObstacleKind::Car:
      return o.colour.a > 0 ? o.colour : Color::FromBytes(200, 60, 60);
    case ObstacleKind::Cone:
      return Color::FromBytes(255, 130, 30);
    case ObstacleKind::Barrier:
      return Color::FromBytes(240, 220, 60);
    default:
      return Color::FromBytes(170, 170, 175);
  }
}

// Back to front: what lies on the ground first, the bay and the start last.
std::vector<Patch> PatchesOf(const LevelData& d) {
  std::vector<Patch> p;
  for (const Road& r : d.roads) {
    const Vec2 along = r.to - r.from;
    const float length = std::hypot(along.x, along.y);
    // atan2 takes x first because rotation is measured from +z toward +x: a road running 10 along
    // +x gives atan2(10, 0), which is 90 degrees.
    const float turn = std::atan2(along.x, along.y) * 180.0f / 3.14159265f;
    const Vec2 mid = (r.from + r.to) * 0.5f;
    p.push_back(Turned(mid.x, mid.y, turn, r.width + 2 * r.pavement, length,
                       Color::FromBytes(150, 150, 150)));
    p.push_back(Turned(mid.x, mid.y, turn, r.width, length, Color::FromBytes(60, 62, 68)));
  }
  // A width under 0.35 is raised to that: a pixel takes a patch's colour only if its centre lies
  // inside, so a thin line could slip between the centres.
  for (const Marking& m : d.markings)
    p.push_back(Turned(m.position.x, m.position.z, m.rotation, std::max(m.size.x, 0.35f), m.size.y,
                       Color::FromBytes(235, 235, 235)));
  for (const Scenery& s : d.scenery) {
    const bool green = s.kind == SceneryKind::Tree || s.kind == SceneryKind::Bush;
    const Color c = green ? Color::FromBytes(40, 120, 50) : Color::FromBytes(120, 110, 100);
    p.push_back(Turned(s.position.x, s.position.z, s.rotation, std::max(s.size.x, 0.5f),
                       std::max(s.size.z, 0.5f), c));
  }
  for (const Obstacle& o : d.obstacles)
    p.push_back(Turned(o.position.x, o.position.z, o.rotation, std::max(o.size.x, 0.6f),
                       std::max(o.size.z, 0.6f), ObstacleColour(o)));
  const Color bay = Color::FromBytes(255, 210, 40);
  // Adding 1.2 to both sizes leaves a yellow rim 0.6 wide once the darker patch of the bay's real
  // size is painted over it.
  p.push_back(Turned(d.bay.position.x, d.bay.position.z, d.bay.rotation, d.bay.size.x + 1.2f,
                     d.bay.size.y + 1.2f, bay));
  p.push_back(Turned(d.bay.position.x, d.bay.position.z, d.bay.rotation, d.bay.size.x, d.bay.size.y,
                     Color::FromBytes(90, 80, 40)));
  p.push_back(Turned(d.start.position.x, d.start.position.z, d.start.rotation, 2.0f, 4.4f,
                     Color::FromBytes(40, 140, 255)));
  return p;
}

std::shared_ptr<engine::Texture> Paint(const LevelData& d, const std::string& name) {
  auto t = std::make_shared<engine::Texture>(name, kWidth, kHeight, Color::FromBytes(46, 92, 52));
  t->wrap = engine::TextureWrap::Clamp;
  if (LaunchOptions::nothingShown) return t;
  const Color ground =
      d.ground.kind == GroundKind::ParkingLot ? d.ground.colour : Color::FromBytes(62, 110, 60);
  const std::vector<Patch> patches = PatchesOf(d);
  // The ground fills the picture; its longer side sets the scale, the other is centred.
  const float extent = std::max(d.ground.size.x, d.ground.size.y);
  const Vec2 groundHalf = d.ground.size * 0.5f;
  // On ground of 40 x 20 the extent is 40 and a pixel spans 0.4: column 0 lies 19.8 to the left of
  // the centre, and rows more than 10 above or below it are off the ground and keep the
  // surrounding green unless a patch covers them.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Up the picture is +z, away from the start the way the levels are laid.
      const Vec2 world{d.ground.centre.x + ((x + 0.5f) / kWidth - 0.5f) * extent,
                       d.ground.centre.y + (0.5f - (y + 0.5f) / kHeight) * extent};
      const Vec2 off = world - d.ground.centre;
      Color c = std::fabs(off.x) <= groundHalf.x && std::fabs(off.y) <= groundHalf.y
                    ? ground
                    : Color::FromBytes(46, 92, 52);
      for (const Patch& patch : patches)
        if (patch.Covers(world)) c = patch.colour;
      c.a = 1;  // the card is opaque
      t->SetPixel(x, y, c);
    }
  return t;
}

std::map<std::pair<int, int>, std::shared_ptr<engine::Texture>>& Painted() {
  static std::map<std::pair<int, int>, std::shared_ptr<engine::Texture>> painted;
  return painted;
}

}  // namespace

std::shared_ptr<engine::Texture> LevelPictureIfPainted(int mode, int level) {
  const auto found = Painted().find({mode, level});
  return found == Painted().end() ? nullptr : found->second;
}

std::shared_ptr<engine::Texture> LevelPicture(int mode, int level) {
  auto& painted = Painted();
  const auto key = std::make_pair(mode, level);
  if (auto found = painted.find(key); found != painted.end()) return found->second;
  auto file = LoadLevel(mode, level);
  std::shared_ptr<engine::Texture> picture =
      file ? Paint(file.value(), "Level" + std::to_string(mode) + "_" + std::to_string(level))
           : ModePicture(mode);
  // A failed load is stored too, with the mode's picture, so the file isn't tried again on every
  // call.
  painted[key] = picture;
  return picture;
}

}  // namespace game::menu
