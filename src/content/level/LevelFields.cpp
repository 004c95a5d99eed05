/*
 * Fills a LevelData from the parsed JSON document, one field at a time, with limits and fallbacks
 * given beside the keys. ReadLevelFields puts an ObjectReader on the top level and hands readers
 * for nested objects and list entries to the Read functions, which return plain values. A function
 * that takes its reader by value calls Finish on it itself once its fields are read; one that
 * takes a reference does not. The level is returned even when something was wrong, so the caller
 * has to look at the Problems before using it.
 */
#include "content/level/LevelFields.h"

#include "content/json/ObjectReader.h"
#include "content/vehicles/BodyShape.h"
#include "progress/GameCounts.h"

namespace game {

namespace {

using engine::Color;
using engine::Vec3;

constexpr float kE = kLevelExtent;
constexpr float kMaxTurn = 360;

float Rotation(ObjectReader& r) { return r.Number("rotation", -kMaxTurn, kMaxTurn, 0); }
// The fallback of 0 is for y, which may be left out for things on the ground.
Vec3 GroundPosition(ObjectReader& r, const char* key = "position") {
  return r.Vec3(key, -kE, kE, 0);
}

// A list of {x, (y,) z} points.
std::vector<Vec3> Points(ObjectReader& r, const char* key, size_t minCount, size_t maxCount,
                         bool required, float yFallback) {
  std::vector<Vec3> points;
  r.Objects(key, minCount, maxCount, required, [&](ObjectReader& p) {
    // Braces fix the order of the reads to x, y, z, and with it the order of any problems. Stars
    // and coins pass a yFallback of 1, so {"x": 3, "z": 4} becomes (3, 1, 4); route points pass 0.
    points.push_back(
        Vec3{p.Number("x", -kE, kE), p.Number("y", -kE, kE, yFallback), p.Number("z", -kE, kE)});
  });
  return points;
}

Color ColourOr(ObjectReader& r, Color fallback) { return r.Colour("colour", fallback); }

Ground ReadGround(ObjectReader r) {
  Ground g;
  // Choice gives the index of the word in its list and the cast takes it as an enumerator, so the
  // list must keep the order of the enum: "roadSet" is 1, and so is GroundKind::RoadSet. The other
  // casts of Choice in this file rely on the same.
  g.kind = static_cast<GroundKind>(r.Choice("kind", {"parkingLot", "roadSet"}));
  // Coordinates run from -kE to kE, so a ground may be up to 2 * kE across.
  g.size = r.GroundVec("size", 10, 2 * kE);
  if (r.Has("centre")) g.centre = r.GroundVec("centre", -kE, kE);
  // Needs the kind read above: green for a road set, dark grey for a parking lot.
  g.colour = ColourOr(r, g.kind == GroundKind::RoadSet ? Color::FromBytes(96, 140, 70)
                                                       : Color::FromBytes(64, 66, 72));
  r.Finish();
  return g;
}

Road ReadRoad(ObjectReader& r) {
  Road road;
  road.from = r.GroundVec("from", -kE, kE);
  road.to = r.GroundVec("to", -kE, kE);
  road.width = r.Number("width", 3, 30);
  road.pavement = r.Number("pavement", 0, 8, 2);
  road.centreLine = r.Bool("centreLine", true);
  return road;
}

Color SceneryColour(SceneryKind kind) {
  // No default case, so a compiler can warn when a new kind has no colour here; the white below is
  // for a value outside the enum.
  switch (kind) {
    case SceneryKind::House:
      return Color::FromBytes(222, 200, 160);
    case SceneryKind::Building:
      return Color::FromBytes(170, 170, 180);
    case SceneryKind::Tree:
      return Color::FromBytes(60, 130, 60);
    case SceneryKind::Bush:
      return Color::FromBytes(70, 120, 50);
    case SceneryKind::Lamp:
      return Color::FromBytes(90, 90, 95);
    case SceneryKind::Fence:
      return Color::FromBytes(150, 110, 70);
  }
  return Color::white;
}

Scenery ReadScenery(ObjectReader& r) {
  Scenery s;
  s.kind = static_cast<SceneryKind>(
      r.Choice("kind", {"house", "building", "tree", "bush", "lamp", "fence"}));
  s.position = GroundPosition(r);
  s.rotation = Rotation(r);
  s.size = r.Vec3("size", 0.1f, 200);
  s.colour = ColourOr(r, SceneryColour(s.kind));
  return s;
}

Marking ReadMarking(ObjectReader& r) {
  Marking m;
  m.kind = static_cast<MarkingKind>(r.Choice("kind", {"bay", "line", "arrow", "crossing"}));
  m.position = GroundPosition(r);
  m.rotation = Rotation(r);
  m.size = r.GroundVec("size", 0.05f, 200);
  m.colour = ColourOr(r, Color::white);
  return m;
}

Placement ReadPlacement(ObjectReader r) {
  Placement p{GroundPosition(r), Rotation(r)};
  r.Finish();
  return p;
}

Bay ReadBay(ObjectReader r) {
  Bay b{GroundPosition(r), Rotation(r), r.GroundVec("size", 1.5f, 20)};
  r.Finish();
  return b;
}

Color ObstacleColour(ObstacleKind kind) {
  switch (kind) {
    case ObstacleKind::Car:
      return Color::FromBytes(180, 60, 50);
    case ObstacleKind::Cone:
      return Color::FromBytes(255, 120, 20);
    case ObstacleKind::Barrier:
      return Color::FromBytes(230, 60, 40);
    case ObstacleKind::Wall:
      return Color::FromBytes(180, 175, 165);
    case ObstacleKind::Kerb:
      return Color::FromBytes(200, 200, 200);
    case ObstacleKind::Pole:
      return Color::FromBytes(240, 200, 30);
  }
  return Color::white;
}

// Parked cars may name a body style; nothing else has one.
std::string Shape(ObjectReader& r, bool isCar) {
  if (!r.Has("shape")) return "";
  if (!isCar) {
    r.Refuse("shape", "only parked cars have a body shape");
    return "";
  }
  // The index goes straight into the name table, so it has to be valid even when the word was not.
  const int index = r.Choice("shape", kBodyShapeNames);
  return std::string(kBodyShapeNames[index]);
}

Obstacle ReadObstacle(ObjectReader& r) {
  Obstacle o;
  o.kind = static_cast<ObstacleKind>(
      r.Choice("kind", {"car", "cone", "barrier", "wall", "kerb", "pole"}));
  o.position = GroundPosition(r);
  o.rotation = Rotation(r);
  o.size = r.Vec3("size", 0.05f, 200);
  o.colour = ColourOr(r, ObstacleColour(o.kind));
  o.shape = Shape(r, o.kind == ObstacleKind::Car);
  return o;
}

Zone ReadZone(ObjectReader& r) {
  return Zone{GroundPosition(r), Rotation(r), r.GroundVec("size", 0.5f, 200)};
}

DirectionTrigger ReadDirection(ObjectReader& r) {
  DirectionTrigger d;
  d.zone = ReadZone(r);
  d.arrow = r.Integer("arrow", 0, kArrowCount - 1);
  return d;
}

Mover ReadMover(ObjectReader& r) {
  Mover m;
  m.kind = static_cast<MoverKind>(r.Choice("kind", {"car", "person"}));
  m.start = Placement{GroundPosition(r), Rotation(r)};
  m.size = r.Vec3("size", 0.2f, 20);
  m.colour = ColourOr(r, ObstacleColour(ObstacleKind::Car));
  m.shape = Shape(r, m.kind == MoverKind::Car);
  m.via = Points(r, "via", 0, 32, false, 0);
  m.destination = GroundPosition(r, "destination");
  m.speed = r.Number("speed", 0.5f, 30);
  return m;
}

Traffic ReadTraffic(ObjectReader& r) {
  Traffic t;
  // Kept in a variable because ReadZone takes a reference and leaves Finish to be called here.
  ObjectReader trigger = r.Object("trigger");
  t.trigger = ReadZone(trigger);
  trigger.Finish();
  r.Objects("movers", 1, 16, true, [&](ObjectReader& m) { t.movers.push_back(ReadMover(m)); });
  return t;
}

FloorButton ReadButton(ObjectReader& r) {
  FloorButton b;
  // The zone's fields stand on the button itself, unlike those of a traffic trigger, which has an
  // object of its own.
  b.zone = ReadZone(r);
  ObjectReader arm = r.Object("barrier");
  b.barrier.placement = Placement{GroundPosition(arm), Rotation(arm)};
  b.barrier.length = arm.Number("length", 1, 15);
  b.barrier.colour = ColourOr(arm, Color::FromBytes(230, 40, 40));
  arm.Finish();
  return b;
}

IntroPath ReadIntro(ObjectReader r) {
  IntroPath intro;
  intro.duration = r.Number("duration", 0.5f, 20);
  // Two points at least, as the flight runs from a first to a last.
  r.Objects("points", 2, 12, true, [&](ObjectReader& p) {
    intro.points.push_back({p.Vec3("position", -kE, kE), p.Vec3("lookAt", -kE, kE)});
  });
  r.Finish();
  return intro;
}

AutopilotRoute ReadAutopilot(ObjectReader r) {
  AutopilotRoute route;
  r.Objects("legs", 1, 24, true, [&](ObjectReader& l) {
    RouteLeg leg;
    leg.gear = static_cast<RouteGear>(l.Choice("gear", {"D", "R"}));
    leg.speed = l.Number("speed", 0.5f, 15);
    leg.wait = l.Number("wait", 0, 60, 0);
    // At least one waypoint: the level checks take the last one of a leg as the point before the
    // next leg.
    leg.waypoints = Points(l, "waypoints", 1, 200, true, 0);
    route.legs.push_back(std::move(leg));
  });
  r.Finish();
  return route;
}

Breakable ReadBreakable(ObjectReader& r) {
  Breakable b;
  b.kind = static_cast<BreakableKind>(r.Choice("kind", {"crate", "barrel", "bin"}));
  b.position = GroundPosition(r);
  b.rotation = Rotation(r);
  b.swap = r.Bool("swap", false);
  return b;
}

ZombieSpawn ReadZombieSpawn(ObjectReader& r) {
  ZombieSpawn z;
  z.position = GroundPosition(r);
  z.rotation = Rotation(r);
  z.population = r.Integer("population", 1, 20, 5);
  z.area = r.Number("area", 2, 100, 20);
  // "mixed" (0), also the fallback, has no case: a new ZombieSpawn already holds both kinds.
  switch (r.Choice("kind", {"mixed", "zombie", "skeleton"}, 0)) {
    case 1:
      z.kinds = {BaddieKind::Zombie};
      break;
    case 2:
      z.kinds = {BaddieKind::Skeleton};
      break;
  }
  return z;
}

Puddle ReadPuddle(ObjectReader& r) {
  Puddle p;
  p.position = GroundPosition(r);
  p.rotation = Rotation(r);
  p.size = r.GroundVec("size", 0.5f, 20);
  return p;
}

ParticleProp ReadParticleProp(ObjectReader& r) {
  ParticleProp p;
  p.kind = static_cast<ParticleKind>(r.Choice("kind", {"fire", "snow"}));
  p.position = GroundPosition(r);
  // The fallback depends on the kind, so the kind is read first: 30 for snow, 1 for a fire.
  p.size = r.Number("size", 0.2f, 100, p.kind == ParticleKind::Snow ? 30 : 1);
  return p;
}

AnimatedSign ReadSign(ObjectReader& r) {
  AnimatedSign s;
  s.position = GroundPosition(r);
  s.rotation = Rotation(r);
  s.columns = r.Integer("columns", 1, 16, 4);
  s.rows = r.Integer("rows", 1, 16, 2);
  // With the fallbacks, 4 x 2 cells at 10 a second take 0.8 s for one pass. The lower limit keeps
  // fps above zero.
  s.fps = r.Number("fps", 0.1f, 60, 10);
  return s;
}

// Reads an optional list of up to maxCount entries, with one call of `read` for each. T appears in
// no parameter, so callers have to name it, as in List<Road>.
template <class T, class Read>
std::vector<T> List(ObjectReader& r, const char* key, size_t maxCount, Read read) {
  std::vector<T> items;
  r.Objects(key, 0, maxCount, false, [&](ObjectReader& e) { items.push_back(read(e)); });
  return items;
}

}  // namespace

LevelData ReadLevelFields(const nlohmann::json& document, Problems& problems) {
  LevelData level;
  level.file = problems.file();
  // The empty path marks the top level; Problems shows an empty field name as "(top level)".
  ObjectReader r(&document, "", problems);
  level.mode = r.Integer("mode", 1, 2);
  level.level = r.Integer("level", 1, kLevelsPerMode);
  level.name = r.Text("name", 60);
  level.countdown = r.Number("countdown", 1, 3600);
  level.ground = ReadGround(r.Object("ground"));
  level.roads = List<Road>(r, "roads", 64, ReadRoad);
  level.scenery = List<Scenery>(r, "scenery", 1000, ReadScenery);
  level.markings = List<Marking>(r, "markings", 1000, ReadMarking);
  level.start = ReadPlacement(r.Object("start"));
  level.bay = ReadBay(r.Object("bay"));
  level.obstacles = List<Obstacle>(r, "obstacles", 1000, ReadObstacle);
  const std::vector<Vec3> stars = Points(r, "stars", 3, 3, true, 1);
  // Bounded on both sides: a list of the wrong length counts as a problem but still gets here, and
  // the stars it lacks keep their initial value.
  for (size_t i = 0; i < stars.size() && i < 3; ++i) level.stars[i] = stars[i];
  level.coins = Points(r, "coins", 0, 200, false, 1);
  level.directions = List<DirectionTrigger>(r, "directions", 64, ReadDirection);
  level.traffic = List<Traffic>(r, "traffic", 16, ReadTraffic);
  level.buttons = List<FloorButton>(r, "buttons", 16, ReadButton);
  level.intro = ReadIntro(r.Object("intro"));
  level.autopilot = ReadAutopilot(r.Object("autopilot"));
  level.lighting = static_cast<Lighting>(r.Choice("lighting", {"day", "dusk"}, 0));
  level.breakables = List<Breakable>(r, "breakables", 200, ReadBreakable);
  level.zombies = List<ZombieSpawn>(r, "zombies", 8, ReadZombieSpawn);
  level.puddles = List<Puddle>(r, "puddles", 64, ReadPuddle);
  level.particles = List<ParticleProp>(r, "particles", 32, ReadParticleProp);
  level.signs = List<AnimatedSign>(r, "signs", 16, ReadSign);
  r.Finish();
  return level;
}

// The same words as in ReadObstacle's list, so a message can name a kind as the file does. They
// are literals, so the pointer stays valid.
const char* ObstacleKindName(ObstacleKind kind) {
  switch (kind) {
    case ObstacleKind::Car:
      return "car";
    case ObstacleKind::Cone:
      return "cone";
    case ObstacleKind::Barrier:
      return "barrier";
    case ObstacleKind::Wall:
      return "wall";
    case ObstacleKind::Kerb:
      return "kerb";
    case ObstacleKind::Pole:
      return "pole";
  }
  return "?";
}

}  // namespace game
