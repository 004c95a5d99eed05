/*
 * Builds a level's pieces as small trees of GameObjects under the caller's parent, with their
 * parts laid out in local metres from the ground up. Flat pieces lie at three heights, pavement
 * under asphalt under paint, so streets can cross without their meshes being cut. Streets works in
 * two passes: it turns all roads into footprints first, then draws each street and tests its
 * centre dashes, and after them the kerbs, against the footprints of the other roads. The barrier
 * arm is the piece that moves: a callback on its animator swings it when "Index" changes.
 */
#include "content/level/LevelProps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "content/ingame/WorldKit.h"
#include "content/ingame/WorldPhysics.h"
#include "content/level/Footprint.h"
#include "content/meshes/BayLinesMesh.h"
#include "content/meshes/KerbMesh.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/SceneTextures.h"
#include "content/meshes/SharedMesh.h"
#include "content/meshes/WheelMesh.h"
#include "content/vehicles/VehicleBodyMesh.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "level/Controller.h"

namespace game::props {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using namespace world;

namespace {

void Place(GameObject* o, Vec3 position, float yaw) {
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalEulerAngles({0, yaw, 0});
}

// Scales red, green and blue and keeps the alpha. A factor above 1 lightens instead, as the top of
// a tree does with 1.15.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Heights of the layers painted on the ground, so that nothing flickers.
constexpr float kPavement = 0.004f, kAsphalt = 0.008f, kPaint = 0.013f;

// One shared square a metre wide at each height, stretched to size: every pavement, asphalt
// strip and painted line of a level draws in one batch.
GameObject* FlatRect(GameObject* parent, const std::string& name, Vec2 size, float height,
                     Color colour, bool unlit = false) {
  // The height is baked into the vertices and is therefore the key; the size is left to the
  // object's scale, so rectangles of different sizes still share the mesh.
  auto square = SharedMesh::Get("FlatSquare", {height}, [height] {
    MeshBuilder b("FlatSquare");
    b.GroundRect({-0.5f, -0.5f}, {0.5f, 0.5f}, height);
    return b.Finish();
  });
  GameObject* o = MeshObject(parent, name, square, {Paint(colour, unlit)});
  // The y scale stays 1, since any other value would move the baked height and upset the order of
  // the layers.
  o->transform().SetLocalScale({size.x, 1, size.y});
  return o;
}

// A flat rectangle of `size` wearing one of the surface pictures at its scale in metres.
GameObject* SurfaceRect(GameObject* parent, const std::string& name, Vec2 size, float height,
                        std::shared_ptr<engine::Material> look) {
  // Here the size belongs to the key as well: the mesh is built in real metres rather than
  // stretched, because stretching the shared square would stretch the picture with it.
  auto rect = SharedMesh::Get("SurfaceRect", {size.x, size.y, height}, [size, height] {
    MeshBuilder b("SurfaceRect");
    b.GroundRect(-size * 0.5f, size * 0.5f, height);
    return b.Finish();
  });
  return MeshObject(parent, name, rect, {std::move(look)});
}

void House(GameObject* o, const Scenery& s) {
  Block(o, "Walls", {0, 0, 0}, s.size, s.colour);
  Block(o, "Roof", {0, s.size.y, 0}, {s.size.x + 0.5f, 0.45f, s.size.z + 0.5f},
        Color::FromBytes(130, 62, 50));
  Block(o, "Ridge", {0, s.size.y + 0.45f, 0}, {s.size.x * 0.8f, 0.6f, s.size.z * 0.45f},
        Color::FromBytes(115, 55, 45));
  // A door and two windows on the front (local -z faces the street).
  const float front = -s.size.z * 0.5f - 0.02f;
  Block(o, "Door", {0, 0, front}, {1.0f, 2.1f, 0.06f}, Color::FromBytes(95, 60, 40));
  // Upper windows are set 2 m below the top of the walls. At the least height of 5 m they start at
  // 3.0 m, clear of the lower ones, which reach from 1.2 to 2.3 m.
  for (float x : {-s.size.x * 0.3f, s.size.x * 0.3f}) {
    Block(o, "Window", {x, 1.2f, front}, {1.4f, 1.1f, 0.06f}, colors::glass);
    // A tall house has an upper floor with windows of its own.
    if (s.size.y >= 5)
      Block(o, "Window", {x, s.size.y - 2.0f, front}, {1.2f, 1.0f, 0.06f}, colors::glass);
  }
}

// The three parts overlap in height so that no gap shows: trunk from 0 to 0.45 of the height,
// crown from 0.35 to 0.85, top from 0.75 to 1.
void Tree(GameObject* o, const Scenery& s) {
  Block(o, "Trunk", {0, 0, 0}, {0.3f, s.size.y * 0.45f, 0.3f}, Color::FromBytes(110, 80, 50));
  Block(o, "Crown", {0, s.size.y * 0.35f, 0}, {s.size.x, s.size.y * 0.5f, s.size.z}, s.colour);
  Block(o, "Top", {0, s.size.y * 0.75f, 0}, {s.size.x * 0.6f, s.size.y * 0.25f, s.size.z * 0.6f},
        Darker(s.colour, 1.15f));
}

void Lamp(GameObject* o, const Scenery& s) {
  Block(o, "Post", {0, 0, 0}, {0.18f, s.size.y, 0.18f}, s.colour);
  Block(o, "Head", {0, s.size.y, 0}, {0.5f, 0.18f, 0.9f}, s.colour);
  // Set 5 cm below the head's underside and 6 cm high, so it shows beneath the head and still
  // reaches 1 cm into it.
  Block(o, "Light", {0, s.size.y - 0.05f, 0}, {0.4f, 0.06f, 0.7f}, colors::lamp);
}

// The kerb stones along both edges of each street with pavements, left out where another
// street's road meets it.
std::vector<KerbMesh::Run> KerbRuns(const std::vector<Road>& roads,
                                    const std::vector<Footprint>& asphalt) {
  constexpr float kStep = 0.5f;   // how finely a kerb's way is looked along
  constexpr float kClear = 0.3f;  // how far a kerb stops short of a road across it
  std::vector<KerbMesh::Run> runs;
  for (size_t i = 0; i < roads.size(); ++i) {
    if (roads[i].pavement <= 0) continue;
    // The two lists run in parallel: asphalt[i] must be the footprint of roads[i].
    const Footprint& f = asphalt[i];
    for (float side : {-1.0f, 1.0f}) {
      const Vec2 out = f.Right() * side;
      const auto point = [&](float z) { return f.centre + out * f.half.x + f.Forward() * z; };
      // Tests the middle of the stone's width, not the asphalt's edge, against each other road
      // grown by kClear. The street's own footprint is skipped.
      const auto open = [&](float z) {
        const Vec2 stone = point(z) + out * (KerbMesh::kEdgingWidth * 0.5f);
        for (size_t j = 0; j < asphalt.size(); ++j)
          if (j != i && asphalt[j].Contains(stone, -kClear)) return false;
        return true;
      };
      std::optional<float> from;
      // Rounding up keeps the samples at most kStep apart: 20.2 m gives 41 steps of about 0.49 m.
      // At least one step keeps the divisions below valid for a street without length.
      const int steps = std::max(1, static_cast<int>(std::ceil(f.half.y * 2 / kStep)));
      for (int k = 0; k <= steps; ++k) {
        const float z = -f.half.y + f.half.y * 2 * static_cast<float>(k) / steps;
        const bool here = open(z);
        if (here && !from) from = z;
        // A run ends at the first blocked sample or at the end of the street; without the second
        // case a kerb that is open to the very end would be lost.
        if (from && (!here || k == steps)) {
          // On a blocked sample the kerb ends one step back, at the last open one. With samples
          // 0.5 m apart, open at 3.0 and blocked at 3.5, it ends at 3.0.
          const float to = here ? z : z - f.half.y * 2 / steps;
          // Drops runs without length, such as one that opens only at the street's last sample.
          if (to > *from) runs.push_back({point(*from), point(to), out});
          from.reset();
        }
      }
    }
  }
  return runs;
}

}  // namespace

GameObject* ShapedCar(GameObject* parent, const std::string& name, const std::string& shape,
                      Vec3 size, Color colour) {
  GameObject* car = GameObject::Create(name, parent);
  // The wheels follow the car's height within limits: a car 1.5 m high gets a radius of 0.33 m.
  // The body is lifted by 0.85 of that, about 0.28 m, and made lower by the same amount, so the
  // whole car still ends at size.y.
  const float wheelRadius = std::clamp(size.y * 0.22f, 0.26f, 0.45f);
  const float bodyLift = wheelRadius * 0.85f;
  const Vec3 body{size.x, size.y - bodyLift, size.z};
  GameObject* shell =
      MeshObject(car, "Body", VehicleBodyMesh::Build(VehicleBodyMesh::ShapeNamed(shape), body),
                 {Paint(colour), Paint(colors::glass), Paint(colors::lamp, true)});
  shell->transform().SetLocalPosition({0, bodyLift + body.y * 0.5f, 0});
  static const auto wheel = WheelMesh::Build(1, 0.7f);
  const float width = std::min(0.3f, size.x * 0.14f);
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f}) {
      GameObject* w = MeshObject(car, "Wheel", wheel, {Paint(colors::tyre), Paint(colors::rim)});
      // The wheel's outer face stands 5 % of its width proud of the body's side, its centre is one
      // radius up so that the tyre touches the ground, and the axle sits 1.6 radii in from the
      // car's end.
      w->transform().SetLocalPosition({x * (size.x * 0.5f - width * 0.45f), wheelRadius,
                                       z * (size.z * 0.5f - wheelRadius * 1.6f)});
      // The shared wheel has radius 1 and width 0.7, hence the division. A car 1.8 m wide has
      // wheels 0.252 m wide, an x scale of 0.36.
      w->transform().SetLocalScale({width / 0.7f, wheelRadius, wheelRadius});
    }
  return car;
}

GameObject* Person(GameObject* parent, const std::string& name, Vec3 size, Color colour) {
  GameObject* o = GameObject::Create(name, parent);
  // The shares add up to the full height. At 1.8 m the legs take 0.81, the body 0.63 and the head
  // 0.36, of which the head's block fills nine tenths.
  const float legs = size.y * 0.45f, body = size.y * 0.35f, head = size.y * 0.2f;
  Block(o, "Legs", {0, 0, 0}, {size.x * 0.7f, legs, size.z * 0.6f}, Color::FromBytes(50, 50, 70));
  Block(o, "Body", {0, legs, 0}, {size.x, body, size.z}, colour);
  Block(o, "Head", {0, legs + body, 0}, Vec3(head * 0.9f), Color::FromBytes(230, 190, 150));
  return o;
}

GameObject* SceneryProp(GameObject* parent, const Scenery& s, int index) {
  // Indexed by the number of the SceneryKind, so the order must match the enum, and a new kind
  // needs a name here as well as a case below.
  static const char* names[] = {"House", "Building", "Tree", "Bush", "Lamp", "Fence"};
  GameObject* o =
      GameObject::Create(names[static_cast<int>(s.kind)] + std::to_string(index), parent);
  Place(o, s.position, s.rotation);
  switch (s.kind) {
    case SceneryKind::House:
      House(o, s);
      break;
    case SceneryKind::Building:
      Block(o, "Walls", {0, 0, 0}, s.size, s.colour);
      Block(o, "Top", {0, s.size.y, 0}, {s.size.x, 0.3f, s.size.z}, Darker(s.colour, 0.8f));
      break;
    case SceneryKind::Tree:
      Tree(o, s);
      break;
    case SceneryKind::Bush:
      Block(o, "Bush", {0, 0, 0}, s.size, s.colour);
      break;
    case SceneryKind::Lamp:
      Lamp(o, s);
      break;
    case SceneryKind::Fence:
      Block(o, "Rail", {0, s.size.y * 0.45f, 0}, {s.size.x, s.size.y * 0.15f, s.size.z}, s.colour);
      Block(o, "Rail", {0, s.size.y * 0.85f, 0}, {s.size.x, s.size.y * 0.15f, s.size.z}, s.colour);
      // Posts are counted from the left end in steps of 2.5 m: a 6 m fence has them at -3, -0.5
      // and 2.
      for (float x = -s.size.x * 0.5f; x <= s.size.x * 0.5f; x += 2.5f) {
        Block(o, "Post", {x, 0, 0}, {0.12f, s.size.y, 0.12f}, Darker(s.colour, 0.8f));
      }
      break;
  }
  // Trees and lamps stop the car at their trunk or post, not at their crown.
  const bool thin = s.kind == SceneryKind::Tree || s.kind == SceneryKind::Lamp;
  const Vec3 solid = thin ? Vec3{0.4f, s.size.y, 0.4f} : s.size;
  // The centre is raised by half the height so that the solid box stands on the ground instead of
  // being half sunk into it.
  Solid(o, solid, {0, solid.y * 0.5f, 0});
  return o;
}

GameObject* MarkingProp(GameObject* parent, const Marking& m, int index) {
  GameObject* o = GameObject::Create("Marking" + std::to_string(index), parent);
  Place(o, m.position, m.rotation);
  switch (m.kind) {
    case MarkingKind::Bay:
      MeshObject(o, "Lines", BayLinesMesh::Build(m.size, 0.12f, false),
                 {Surface(m.colour, SceneTextures::WornPaint(), true)});
      break;
    case MarkingKind::Line:
      FlatRect(o, "Line", m.size, kPaint, m.colour, true);
      break;
    case MarkingKind::Arrow: {
      MeshBuilder b("Arrow");
      // The arrow points along local +z. For a size of 2 x 4 the shaft is 0.7 wide and runs from z
      // = -2 to 0.4, where the head takes over and narrows to its tip at 2.
      const float w = m.size.x * 0.5f, l = m.size.y * 0.5f, h = kPaint;
      b.GroundRect({-w * 0.35f, -l}, {w * 0.35f, l * 0.2f}, h);
      b.Triangle({-w, h, l * 0.2f}, {0, h, l}, {w, h, l * 0.2f}, {0, 1, 0});
      MeshObject(o, "Arrow", b.Finish(), {Paint(m.colour, true)});
      break;
    }
    case MarkingKind::Crossing: {
      MeshBuilder b("Crossing");
      // Half-metre stripes with half-metre gaps, starting 0.25 m in: a width of 4 gives four, from
      // -1.75 to 1.75. The small tolerance keeps a last stripe that fits exactly from being lost
      // to rounding.
      for (float x = -m.size.x * 0.5f + 0.25f; x + 0.5f <= m.size.x * 0.5f + 1e-3f; x += 1.0f) {
        b.GroundRect({x, -m.size.y * 0.5f}, {x + 0.5f, m.size.y * 0.5f}, kPaint);
      }
      MeshObject(o, "Stripes", b.Finish(), {Paint(m.colour, true)});
      break;
    }
  }
  return o;
}

GameObject* Streets(GameObject* parent, const std::vector<Road>& roads) {
  GameObject* root = GameObject::Create("Streets", parent);
  std::vector<Footprint> asphalt;
  for (const Road& r : roads) {
    const Vec2 along = r.to - r.from;
    // Half sizes are across and along the road, without the pavement. The yaw turns local +z onto
    // the road's direction, so a road running toward +x gets 90 degrees.
    asphalt.push_back({(r.from + r.to) * 0.5f,
                       {r.width * 0.5f, glm::length(along) * 0.5f},
                       std::atan2(along.x, along.y) * engine::kRad2Deg});
  }
  for (size_t i = 0; i < roads.size(); ++i) {
    const Road& r = roads[i];
    const Footprint& f = asphalt[i];
    GameObject* street = GameObject::Create("Street" + std::to_string(i), root);
    Place(street, {f.centre.x, 0, f.centre.y}, f.yaw);
    const float length = f.half.y * 2;
    if (r.pavement > 0) {
      // One strip under the whole street rather than one at each side: a 6 m road with 1.5 m
      // pavements gets a 9 m strip, and the asphalt above hides its middle. Where streets meet,
      // the asphalt of one covers the pavement of the other in the same way.
      FlatRect(street, "Pavement", {r.width + 2 * r.pavement, length}, kPavement, colors::concrete);
    }
    SurfaceRect(street, "Asphalt", {r.width, length}, kAsphalt,
                Surface(colors::asphalt, SceneTextures::Asphalt()));
    // Leaves the rest of the loop body, so anything each street needs must be built before this
    // line.
    if (!r.centreLine) continue;
    // Dashes down the middle, left out where another street crosses.
    MeshBuilder dashes("CentreLine");
    // Dashes of 3 m every 6 m, starting 1 m from the end; one that would not fit whole is left
    // out. A 20 m street has them at -9, -3 and 3.
    for (float z = -f.half.y + 1; z + 3 <= f.half.y; z += 6) {
      // The dash is laid out in the street's own space, while footprints are in the level's, so
      // its middle is converted before the test.
      const Vec2 world = f.centre + f.Forward() * (z + 1.5f);
      bool crossing = false;
      for (size_t j = 0; j < asphalt.size() && !crossing; ++j) {
        // The street itself is skipped, as its own footprint holds the middle of each of its
        // dashes and would remove them all.
        crossing = j != i && asphalt[j].Contains(world, -1.0f);
      }
      if (!crossing) dashes.GroundRect({-0.08f, z}, {0.08f, z + 3}, kPaint);
    }
    MeshObject(street, "CentreLine", dashes.Finish(),
               {Surface(colors::paint, SceneTextures::WornPaint(), true)});
  }
  // All of the level's kerbs in one mesh: one draw. It casts no shadow patch: a patch follows
  // a caster's whole extent, and this one spans every street of the level.
  if (const auto runs = KerbRuns(roads, asphalt); !runs.empty())
    MeshObject(root, "Kerbs", KerbMesh::Edging(runs), {Paint(colors::kerb)})
        ->GetComponent<engine::MeshRenderer>()
        ->SetCastShadow(false);
  return root;
}

GameObject* BarrierArmProp(GameObject* parent, const BarrierArm& arm, int index) {
  GameObject* o = GameObject::Create("BarrierArm" + std::to_string(index), parent);
  Place(o, arm.placement.position, arm.placement.rotation);
  Block(o, "Post", {0, 0, 0}, {0.35f, 1.1f, 0.35f}, Color::FromBytes(60, 60, 64));
  // The stripes hang on a pivot of their own, so that turning it swings the arm and leaves the
  // post standing.
  GameObject* pivot = GameObject::Create("Pivot", o);
  pivot->transform().SetLocalPosition({0, 1.0f, 0});
  // Only whole half-metre stripes are made: a length of 3.2 gives six, 3 m in all. Each is centred
  // a quarter metre past its start, so the arm begins exactly at the pivot.
  for (int i = 0; i < static_cast<int>(arm.length / 0.5f); ++i) {
    Block(pivot, "Stripe", {0.25f + i * 0.5f, -0.06f, 0}, {0.5f, 0.12f, 0.1f},
          i % 2 ? colors::paint : arm.colour);
  }
  auto* animator = o->AddComponent<engine::Animator>();
  o->AddComponent<Controller>();
  // "Index" 1 lifts the arm, 0 lowers it.
  animator->onChanged = [pivot](const std::string& name, engine::Animator& a) {
    if (name != "Index") return;
    // Any value but 1 lowers the arm. The arm lies along local +x, so a positive turn about z
    // lifts its free end; the angles are local, which keeps them independent of the placement's
    // yaw.
    const float angle = a.GetInteger("Index") == 1 ? 80.0f : 0.0f;
    engine::tween::RotateTo(
        pivot,
        std::move(
            engine::TweenArgs::Angles({0, 0, angle}).Over(0.6f).Easing("easeOutSine").Local()));
  };
  return o;
}

}  // namespace game::props
