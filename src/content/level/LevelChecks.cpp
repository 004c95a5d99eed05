/*
 * Tests a level against itself and adds a problem for whatever does not fit. CheckLevel builds a
 * Checker for one call; its methods read the same level and append to the same list, naming the
 * field by its place in the file, such as "autopilot.legs[0].waypoints[2]". The tests work on
 * points within the ground, on Footprint rectangles that overlap or hold a point, and on a
 * RoutePath made from the level. Field errors must be ruled out first, as the route check relies
 * on legs having waypoints.
 */
#include "content/level/LevelChecks.h"

#include <cmath>

#include "content/json/ObjectReader.h"
#include "content/level/Footprint.h"
#include "content/level/RoutePath.h"

namespace game {

namespace {

using engine::Vec2;
using engine::Vec3;

std::string Index(const std::string& list, size_t i) {
  return list + "[" + std::to_string(i) + "]";
}

class Checker {
 public:
  Checker(const LevelData& level, Problems& problems) : level_(level), problems_(problems) {}

  // No check depends on another's outcome; the order here only sets the order of the lines in the
  // report.
  void Run() {
    CheckGround();
    CheckInside();
    CheckObstacles();
    CheckPickups();
    CheckRoute();
    CheckArrows();
    CheckTraffic();
    CheckProps();
  }

 private:
  bool OnGround(Vec3 p) const {
    // The centre is a ground vector, so its y is compared with the point's z. The border counts as
    // on the ground: with a size of 60 x 60 round 0, 0, x = 30 passes and x = 30.5 does not.
    // Height is ignored.
    const Vec2 half = level_.ground.size * 0.5f, c = level_.ground.centre;
    return std::abs(p.x - c.x) <= half.x && std::abs(p.z - c.y) <= half.y;
  }
  void Inside(const std::string& field, Vec3 p) {
    if (OnGround(p)) return;
    problems_.Add(field, "lies outside the ground (" +
                             ObjectReader::FormatNumber(level_.ground.size.x) + " x " +
                             ObjectReader::FormatNumber(level_.ground.size.y) + " m round " +
                             ObjectReader::FormatNumber(level_.ground.centre.x) + ", " +
                             ObjectReader::FormatNumber(level_.ground.centre.y) + ")");
  }

  void CheckGround() {
    const bool road = level_.ground.kind == GroundKind::RoadSet;
    if (road != (level_.mode == 2)) {
      problems_.Add("ground.kind", level_.mode == 2 ? "mode 2 plays on a \"roadSet\""
                                                    : "mode 1 plays on a \"parkingLot\"");
    }
    if (road && level_.roads.empty()) problems_.Add("roads", "a road set needs at least one road");
  }

  void CheckInside() {
    Inside("start.position", level_.start.position);
    Inside("bay.position", level_.bay.position);
    for (size_t i = 0; i < level_.obstacles.size(); ++i) {
      Inside(Index("obstacles", i) + ".position", level_.obstacles[i].position);
    }
    for (size_t i = 0; i < level_.directions.size(); ++i) {
      Inside(Index("directions", i) + ".position", level_.directions[i].zone.position);
    }
  }

  void CheckObstacles() {
    const Footprint bay = Footprint::At(level_.bay.position, level_.bay.rotation, level_.bay.size);
    const Footprint start = Footprint::At(level_.start.position, level_.start.rotation, kStartRoom);
    for (size_t i = 0; i < level_.obstacles.size(); ++i) {
      const Obstacle& o = level_.obstacles[i];
      // Size is width, height, length, so the footprint takes x and z. The two tests are
      // independent: a long wall may be reported for both the bay and the start.
      const Footprint f = Footprint::At(o.position, o.rotation, {o.size.x, o.size.z});
      if (f.Overlaps(bay)) problems_.Add(Index("obstacles", i), "stands in the bay");
      if (f.Overlaps(start)) problems_.Add(Index("obstacles", i), "stands where the car starts");
    }
  }

  // The obstacle whose footprint holds `p`, or -1.
  int ObstacleAt(Vec3 p) const {
    for (size_t i = 0; i < level_.obstacles.size(); ++i) {
      const Obstacle& o = level_.obstacles[i];
      // Only the ground plan counts, so a star floating above a low kerb is inside it too. Where
      // obstacles overlap, the lowest index is given.
      if (Footprint::At(o.position, o.rotation, {o.size.x, o.size.z}).Contains({p.x, p.z})) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  void CheckPickups() {
    auto check = [&](const std::string& field, Vec3 p) {
      Inside(field, p);
      const int hit = ObstacleAt(p);
      if (hit >= 0) problems_.Add(field, "lies inside " + Index("obstacles", hit));
    };
    for (size_t i = 0; i < level_.stars.size(); ++i) check(Index("stars", i), level_.stars[i]);
    for (size_t i = 0; i < level_.coins.size(); ++i) check(Index("coins", i), level_.coins[i]);
  }

  void CheckRoute() {
    const auto& legs = level_.autopilot.legs;
    for (size_t l = 0; l < legs.size(); ++l) {
      const std::string leg = Index("autopilot.legs", l);
      const auto& points = legs[l].waypoints;
      for (size_t i = 0; i < points.size(); ++i) {
        const std::string field = leg + Index(".waypoints", i);
        Inside(field, points[i]);
        const int hit = ObstacleAt(points[i]);
        if (hit >= 0) problems_.Add(field, "lies inside " + Index("obstacles", hit));
        // Before a leg's first point comes the last point of the leg before, or the start for the
        // first leg, so a new leg may not repeat the point where the last one ended. back() needs
        // a non-empty list, hence a waypoint in each earlier leg.
        const Vec3 previous = i > 0   ? points[i - 1]
                              : l > 0 ? legs[l - 1].waypoints.back()
                                      : level_.start.position;
        if (glm::distance(Vec2(previous.x, previous.z), Vec2(points[i].x, points[i].z)) < 0.3f) {
          problems_.Add(field, "is less than 0.3 m from the point before it");
        }
      }
    }
    if (legs.empty() || legs.back().waypoints.empty()) return;
    const Vec3 end = legs.back().waypoints.back();
    const Footprint bay = Footprint::At(level_.bay.position, level_.bay.rotation, level_.bay.size);
    if (!bay.Contains({end.x, end.z})) {
      problems_.Add(Index("autopilot.legs", legs.size() - 1) +
                        Index(".waypoints", legs.back().waypoints.size() - 1),
                    "the route must end inside the bay");
    }
  }

  // Each direction zone's arrow points where its route goes next: at the zone, the arrow's turn
  // is within 60 degrees of the way toward the point a little further on, or within 45 of the
  // way the route runs once round its next bend (a "turn right ahead"). Where the route backs
  // up, the arrow may also say so from the car's nose ("back").
  void CheckArrows() {
    const RoutePath way = RoutePath::Of(level_);
    if (way.empty()) return;
    for (size_t i = 0; i < level_.directions.size(); ++i) {
      const DirectionTrigger& d = level_.directions[i];
      const Vec2 at{d.zone.position.x, d.zone.position.z};
      const float along = way.Progress(at);
      const Vec2 heading = way.DirectionAt(along);
      const float turn = RoutePath::TurnTo(heading, at, way.NextTarget(at));
      const Vec2 after = way.DirectionAt(along + RoutePath::kBendReach);
      // Seen from the origin, the later direction is itself the target point, so this is the turn
      // between the two directions, wherever the zone lies.
      const float bend = RoutePath::TurnTo(heading, {0, 0}, after);
      const float arrow = RoutePath::ArrowTurn(d.arrow);
      // Also true shortly before a gear change, so an arrow there may already point the way the
      // car will back.
      const bool backward = way.ReverseAt(along) || way.ReverseAt(along + RoutePath::kBendReach);
      bool agrees = false;
      // Example: an arrow at 90, with the next point at 20 and the bend at 80, misses the first
      // limit (70 > 60) but meets the second (10 <= 45). When the route does not back up, both
      // passes use 0 and the second changes nothing.
      for (float nose : {0.0f, backward ? 180.0f : 0.0f})
        agrees = agrees || std::abs(engine::DeltaAngle(arrow, turn + nose)) <= 60 ||
                 std::abs(engine::DeltaAngle(arrow, bend + nose)) <= 45;
      if (agrees) continue;
      // The hint comes from the turn to the next point, not from the bend, and gives the number to
      // write in the file.
      problems_.Add(Index("directions", i) + ".arrow",
                    "points " + ArrowWord(d.arrow) + " but the route there goes " +
                        ArrowWord(RoutePath::ArrowFor(turn)) + " (arrow " +
                        std::to_string(RoutePath::ArrowFor(turn)) + ")");
    }
  }
  static std::string ArrowWord(int arrow) {
    // In the order of the Arrow enum. A new arrow needs its word here: a missing entry would be a
    // null pointer, from which no string can be made.
    static const char* const words[kArrowCount] = {"ahead", "right",      "back",
                                                   "left",  "ahead-left", "ahead-right"};
    return arrow >= 0 && arrow < kArrowCount ? words[arrow] : "?";
  }

  void CheckTraffic() {
    for (size_t t = 0; t < level_.traffic.size(); ++t) {
      const std::string traffic = Index("traffic", t);
      Inside(traffic + ".trigger.position", level_.traffic[t].trigger.position);
      const auto& movers = level_.traffic[t].movers;
      for (size_t m = 0; m < movers.size(); ++m) {
        const std::string mover = traffic + Index(".movers", m);
        Inside(mover + ".position", movers[m].start.position);
        Inside(mover + ".destination", movers[m].destination);
      }
    }
  }

  // Props stand on the ground; the solid ones (signs, braziers) and the breakable ones keep
  // out of the bay and the start, where they would be in the car's way.
  void CheckProps() {
    const Footprint bay = Footprint::At(level_.bay.position, level_.bay.rotation, level_.bay.size);
    const Footprint start = Footprint::At(level_.start.position, level_.start.rotation, kStartRoom);
    auto clear = [&](const std::string& field, Vec3 p, float rotation, Vec2 size) {
      Inside(field + ".position", p);
      const Footprint f = Footprint::At(p, rotation, size);
      if (f.Overlaps(bay)) problems_.Add(field, "stands in the bay");
      if (f.Overlaps(start)) problems_.Add(field, "stands where the car starts");
    };
    for (size_t i = 0; i < level_.breakables.size(); ++i) {
      const Breakable& b = level_.breakables[i];
      clear(Index("breakables", i), b.position, b.rotation, kBreakableSize);
    }
    for (size_t i = 0; i < level_.signs.size(); ++i) {
      const AnimatedSign& s = level_.signs[i];
      clear(Index("signs", i), s.position, s.rotation, kSignSize);
    }
    for (size_t i = 0; i < level_.particles.size(); ++i) {
      const ParticleProp& p = level_.particles[i];
      // A fire is tested as a brazier of fixed size, unturned since it has no rotation; its own
      // size is not used. Snow only needs its centre on the ground, so it may fall over the bay.
      if (p.kind == ParticleKind::Fire)
        clear(Index("particles", i), p.position, 0, kBrazierSize);
      else
        Inside(Index("particles", i) + ".position", p.position);
    }
    // Zombies and puddles may lie in the bay or at the start; only the ground is tested.
    for (size_t i = 0; i < level_.zombies.size(); ++i)
      Inside(Index("zombies", i) + ".position", level_.zombies[i].position);
    for (size_t i = 0; i < level_.puddles.size(); ++i)
      Inside(Index("puddles", i) + ".position", level_.puddles[i].position);
  }

  // Both are references, so the level and the problem list must outlive the checker.
  const LevelData& level_;
  Problems& problems_;
};

}  // namespace

void CheckLevel(const LevelData& level, Problems& problems) { Checker(level, problems).Run(); }

}  // namespace game
