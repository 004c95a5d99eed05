#pragma once
// One level as its file describes it: the ground and what stands around it, where the car
// starts, the bay to park in, what must not be touched, the pickups and triggers along the
// way, the intro flight and the route the autopilot drives. Positions are world metres
// (x right, y up, z forward; y may be left out on the ground), rotations are degrees of yaw
// (a positive turn takes +z toward +x), ground sizes are {x, z} extents.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"

namespace game {

enum class GroundKind { ParkingLot, RoadSet };

struct Ground {
  GroundKind kind = GroundKind::ParkingLot;
  engine::Vec2 size{60, 60};  // x and z extent
  engine::Vec2 centre{0, 0};  // x, z
  engine::Color colour{0.25f, 0.26f, 0.28f, 1};
};

// A street of the road set: asphalt from `from` to `to`, pavements along both sides.
struct Road {
  engine::Vec2 from{0, 0}, to{0, 0};  // x, z
  float width = 8;
  float pavement = 2;  // width of each pavement, 0 for none
  bool centreLine = true;
};

enum class SceneryKind { House, Building, Tree, Bush, Lamp, Fence };

// Surroundings: solid, but not obstacles (touching them does not fail the level).
struct Scenery {
  SceneryKind kind = SceneryKind::Tree;
  engine::Vec3 position{0, 0, 0};
  float rotation = 0;
  engine::Vec3 size{1, 1, 1};
  engine::Color colour;
};

enum class MarkingKind { Bay, Line, Arrow, Crossing };

// Paint on the ground.
struct Marking {
  MarkingKind kind = MarkingKind::Line;
  engine::Vec3 position{0, 0, 0};
  float rotation = 0;
  engine::Vec2 size{0.15f, 1};  // width (x) and length (z)
  engine::Color colour;
};

struct Placement {
  engine::Vec3 position{0, 0, 0};
  float rotation = 0;
};

// The bay to park in. Its "Front" trigger lies toward local +z, "Back" toward -z.
struct Bay {
  engine::Vec3 position{0, 0, 0};
  float rotation = 0;
  engine::Vec2 size{3, 6};  // width (x) and length (z)
};

enum class ObstacleKind { Car, Cone, Barrier, Wall, Kerb, Pole };

// Everything tagged "Obstacle": a touch fails the level.
struct Obstacle {
  ObstacleKind kind = ObstacleKind::Cone;
  engine::Vec3 position{0, 0, 0};  // the centre of its footprint, on the ground
  float rotation = 0;
  engine::Vec3 size{1, 1, 1};
  engine::Color colour;
  std::string shape;  // parked cars: the body style ("sedan", "van" …), empty for the default
};

// A trigger zone on the ground (2 m high in the scene).
struct Zone {
  engine::Vec3 position{0, 0, 0};
  float rotation = 0;
  engine::Vec2 size{4, 4};
};

// Shows arrow picture `arrow` when the car drives in.
struct DirectionTrigger {
  Zone zone;
  int arrow = 0;
};

enum class MoverKind { Car, Person };

// A car or pedestrian that starts moving when the car enters its traffic trigger, goes
// through `via` to `destination` at `speed` and stays there. Movers are obstacles too.
struct Mover {
  MoverKind kind = MoverKind::Car;
  Placement start;
  engine::Vec3 size{1.8f, 1.5f, 4.2f};
  engine::Color colour;
  std::string shape;
  std::vector<engine::Vec3> via;
  engine::Vec3 destination{0, 0, 0};
  float speed = 5;  // metres per second
};

struct Traffic {
  Zone trigger;
  std::vector<Mover> movers;
};

// A barrier arm that a floor button lifts while the car is on the button. The arm is not
// solid: it only shows the way is open.
struct BarrierArm {
  Placement placement;  // the post; the arm points along local +x
  float length = 4;
  engine::Color colour;
};

struct FloorButton {
  Zone zone;
  BarrierArm barrier;
};

struct CameraPoint {
  engine::Vec3 position{0, 10, -10};
  engine::Vec3 lookAt{0, 0, 0};
};

struct IntroPath {
  float duration = 3;  // seconds from the first point to the last
  std::vector<CameraPoint> points;
};

enum class RouteGear { Drive, Reverse };

// One stretch of the autopilot's route, driven in one gear.
struct RouteLeg {
  RouteGear gear = RouteGear::Drive;
  float speed = 3;  // metres per second on the way; the car slows for the last waypoint
  float wait = 0;   // seconds to stand still before setting off (let traffic pass)
  std::vector<engine::Vec3> waypoints;
};

// The legs are driven in order; after the last one the car stands in the bay and the
// autopilot shifts into park.
struct AutopilotRoute {
  std::vector<RouteLeg> legs;
};

// ---- Scenery props: none of them is an obstacle, none of them can fail a level ----

enum class BreakableKind { Crate, Barrel, Bin };

// A prop that bursts into its pieces when the car drives into it (or it is tapped). A
// swappable one stands whole until then and is swapped for its breakable copy.
struct Breakable {
  BreakableKind kind = BreakableKind::Crate;
  engine::Vec3 position{0, 0, 0};
  float rotation = 0;
  bool swap = false;
};

enum class BaddieKind { Zombie, Skeleton };

// A zombie spawner: `population` zombies of `kinds` (the file's "kind": "mixed", "zombie"
// or "skeleton") rise in the square of side `area` round
// `position` when the car comes near, and come back after the car has burst them.
struct ZombieSpawn {
  engine::Vec3 position{0, 0, 0};
  float rotation = 0;
  int population = 5;
  float area = 20;
  std::vector<BaddieKind> kinds{BaddieKind::Zombie, BaddieKind::Skeleton};
};

// Standing water: wheels that roll through it leave wet tyre trails.
struct Puddle {
  engine::Vec3 position{0, 0, 0};
  float rotation = 0;
  engine::Vec2 size{3, 2};  // x and z extent
};

enum class ParticleKind { Fire, Snow };

// A fire on the ground (a brazier) or snow falling over a square of side `size`.
struct ParticleProp {
  ParticleKind kind = ParticleKind::Fire;
  engine::Vec3 position{0, 0, 0};
  float size = 1;
};

// A sign on two posts whose face plays a sprite sheet of `columns` x `rows` cells.
struct AnimatedSign {
  engine::Vec3 position{0, 0, 0};
  float rotation = 0;
  int columns = 4;
  int rows = 2;
  float fps = 10;
};

// Day light, or dusk: a low orange sun, a darker sky and lit windows.
enum class Lighting { Day, Dusk };

struct LevelData {
  std::string file;
  int mode = 1;
  int level = 1;
  std::string name;
  float countdown = 220;  // seconds the player has to park
  Ground ground;
  std::vector<Road> roads;
  std::vector<Scenery> scenery;
  std::vector<Marking> markings;
  Placement start;
  Bay bay;
  std::vector<Obstacle> obstacles;
  std::array<engine::Vec3, 3> stars{};
  std::vector<engine::Vec3> coins;
  std::vector<DirectionTrigger> directions;
  std::vector<Traffic> traffic;
  std::vector<FloorButton> buttons;
  IntroPath intro;
  AutopilotRoute autopilot;
  Lighting lighting = Lighting::Day;
  std::vector<Breakable> breakables;
  std::vector<ZombieSpawn> zombies;
  std::vector<Puddle> puddles;
  std::vector<ParticleProp> particles;
  std::vector<AnimatedSign> signs;
};

// Arrow pictures a direction trigger may show: the in-level direction pictures, in order.
enum Arrow {
  kArrowAhead = 0,
  kArrowRight = 1,
  kArrowBack = 2,
  kArrowLeft = 3,
  kArrowAheadLeft = 4,
  kArrowAheadRight = 5,
};
constexpr int kArrowCount = 6;

const char* ObstacleKindName(ObstacleKind kind);

}  // namespace game
