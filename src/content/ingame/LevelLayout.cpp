/*
 * Turns a LevelData into a tree of game objects under one root, which is handed back switched off.
 * BuildLevelLayout runs the helpers one after another; they create their objects below the root,
 * place them in its space and attach the components that give them behaviour. Two things flow back
 * besides the root and the start marker: the bay's painted lines, and each mover with half its
 * footprint. Zones and ground sizes are flat pairs, so their y is a depth along the world's z.
 */
#include "content/ingame/LevelLayout.h"

#include <cmath>

#include "content/ingame/WorldKit.h"
#include "content/ingame/WorldPhysics.h"
#include "content/level/LevelProps.h"
#include "content/meshes/BarrierMesh.h"
#include "content/meshes/BayLinesMesh.h"
#include "content/meshes/ConeMesh.h"
#include "content/meshes/GroundMesh.h"
#include "content/meshes/KerbMesh.h"
#include "content/meshes/SceneTextures.h"
#include "content/props/PropLayout.h"
#include "driving/ButtonController.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "level/CoinHandler.h"
#include "level/DirectionHandler.h"
#include "level/DollarHandler.h"
#include "level/ParkingController.h"
#include "level/SimpleAI.h"
#include "level/TriggerMoveAI.h"

namespace game {

using engine::GameObject;
using engine::Vec3;
using namespace world;

namespace {

// Zone triggers and bay triggers share this height; their centre is raised by half of it, so they
// stand from 0 to 2 above their object's origin.
constexpr float kTriggerHeight = 2.0f;

void Place(GameObject* o, Vec3 position, float yaw) {
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalEulerAngles({0, yaw, 0});
}

void ZoneTrigger(GameObject* o, const Zone& zone) {
  Place(o, zone.position, zone.rotation);
  Trigger(o, {zone.size.x, kTriggerHeight, zone.size.y}, {0, kTriggerHeight * 0.5f, 0});
}

// The car counts as parked with its diagonal wheels inside the bay lines and its body over
// the bay: each trigger covers the bay shrunk by a wheel's radius, so a wheel overlaps it
// only with its centre inside the lines.
GameObject* BuildBay(GameObject* root, const game::Bay& bay) {
  GameObject* o = GameObject::Create("Bay", root);
  Place(o, bay.position, bay.rotation);
  GameObject* lines = MeshObject(o, "Lines", BayLinesMesh::Build(bay.size, 0.18f, true),
                                 {Surface(colors::bay, SceneTextures::WornPaint(), true)});
  // Taking 0.7 off both sides leaves 0.35 free at each edge: a bay of 2.5 by 5 gets triggers of
  // 1.8 by 4.3.
  const Vec3 zone{bay.size.x - 0.7f, kTriggerHeight, bay.size.y - 0.7f};
  // The three triggers have the same box and differ in the collider they wait for and the message
  // they carry, so these collider names must match those on the car.
  const struct {
    const char* message;
    const char* collider;
  } parts[] = {{"Front", "colLF"}, {"Back", "colRB"}, {"Middle", "colBody"}};
  for (const auto& part : parts) {
    GameObject* t = GameObject::Create(std::string("Bay") + part.message, o);
    auto* pc = t->AddComponent<ParkingController>();
    pc->message = part.message;
    pc->colliderName = part.collider;
    Trigger(t, zone, {0, zone.y * 0.5f, 0});
  }
  return lines;
}

GameObject* BuildObstacle(GameObject* root, const game::Obstacle& ob, int index) {
  const std::string name = std::string(ObstacleKindName(ob.kind)) + std::to_string(index);
  const float lift = ob.size.y * 0.5f;  // sized meshes are centred on their origin
  // Every kind needs a case that sets o: it starts null, and the lines after the switch use it
  // without a check.
  GameObject* o = nullptr;
  switch (ob.kind) {
    case ObstacleKind::Car:
      o = props::ShapedCar(root, name, ob.shape, ob.size, ob.colour);
      break;
    case ObstacleKind::Cone:
      o = GameObject::Create(name, root);
      MeshObject(o, "Cone", ConeMesh::Build(ob.size.y), {Paint(ob.colour), Paint(colors::paint)})
          ->transform()
          .SetLocalPosition({0, lift, 0});
      break;
    case ObstacleKind::Barrier:
      o = GameObject::Create(name, root);
      MeshObject(o, "Barrier", BarrierMesh::Build(ob.size),
                 {Paint(ob.colour), Paint(colors::paint), Paint(colors::concrete)})
          ->transform()
          .SetLocalPosition({0, lift, 0});
      break;
    case ObstacleKind::Kerb:
      o = GameObject::Create(name, root);
      MeshObject(o, "Kerb", KerbMesh::Build(ob.size), {Paint(ob.colour), Paint(colors::paint)})
          ->transform()
          .SetLocalPosition({0, lift, 0});
      break;
    case ObstacleKind::Wall:
    case ObstacleKind::Pole:
      o = GameObject::Create(name, root);
      Block(o, "Block", {0, 0, 0}, ob.size, ob.colour);
      break;
  }
  // From here the kinds are treated alike: the collider is raised by half its height, so the
  // object's origin lies at its bottom and a position with y 0 stands on the ground.
  Place(o, ob.position, ob.rotation);
  o->SetTag("Obstacle");
  Solid(o, ob.size, {0, lift, 0});
  return o;
}

void Pickups(GameObject* root, const LevelData& level) {
  for (size_t i = 0; i < level.stars.size(); ++i) {
    GameObject* star = StarProp(root, "Star" + std::to_string(i));
    star->transform().SetLocalPosition(level.stars[i]);
    // Stars carry CoinHandler and coins carry DollarHandler; the coin count on the HUD is read
    // from the latter.
    star->AddComponent<CoinHandler>();
    Trigger(star, {1.2f, 1.6f, 1.2f});
  }
  for (size_t i = 0; i < level.coins.size(); ++i) {
    GameObject* coin = CoinProp(root, "Coin" + std::to_string(i));
    coin->transform().SetLocalPosition(level.coins[i]);
    coin->AddComponent<DollarHandler>();
    Trigger(coin, {1.0f, 1.4f, 1.0f});
  }
}

void Directions(GameObject* root, const LevelData& level) {
  for (size_t i = 0; i < level.directions.size(); ++i) {
    GameObject* t = GameObject::Create("Direction" + std::to_string(i), root);
    ZoneTrigger(t, level.directions[i].zone);
    t->AddComponent<DirectionHandler>()->directionNo = level.directions[i].arrow;
  }
}

// A mover goes its own way: a navigation area of its start, the points it passes and its
// destination, joined in a chain.
GameObject* BuildMover(GameObject* root, const game::Mover& m, int index) {
  const std::string name =
      (m.kind == MoverKind::Car ? "Traffic" : "Walker") + std::to_string(index);
  GameObject* o = m.kind == MoverKind::Car ? props::ShapedCar(root, name, m.shape, m.size, m.colour)
                                           : props::Person(root, name, m.size, m.colour);
  Place(o, m.start.position, m.start.rotation);
  o->SetTag("Obstacle");
  Kinematic(o);
  Solid(o, m.size, {0, m.size.y * 0.5f, 0});
  // The way hangs below the root and not below the mover, and so does the destination further
  // down; as children of the mover they would be carried along with it.
  auto* area = GameObject::Create(name + " way", root)->AddComponent<engine::NavArea>();
  area->AddPoint(m.start.position);
  for (const Vec3& p : m.via) area->AddPoint(p);
  area->AddPoint(m.destination);
  // The points have to be in by now, in travelling order: start first, destination last.
  area->ConnectChain();
  auto* agent = o->AddComponent<engine::NavAgent>();
  agent->speed = m.speed;
  agent->area = area;
  GameObject* destination = GameObject::Create(name + " destination", root);
  destination->transform().SetLocalPosition(m.destination);
  o->AddComponent<SimpleAI>()->destination = destination;
  return o;
}

void BuildTraffic(GameObject* root, const LevelData& level, LevelLayout& out) {
  // The counter runs on across triggers, so names stay distinct: after a first trigger with two
  // movers, the next one begins at 2.
  int movers = 0;
  for (size_t i = 0; i < level.traffic.size(); ++i) {
    GameObject* t = GameObject::Create("TrafficTrigger" + std::to_string(i), root);
    ZoneTrigger(t, level.traffic[i].trigger);
    auto* trigger = t->AddComponent<TriggerMoveAI>();
    for (const game::Mover& m : level.traffic[i].movers) {
      GameObject* mover = BuildMover(root, m, movers++);
      trigger->objToMove.push_back(mover);
      // Half the footprint comes from width and length: a size of 1.8 by 1.5 by 4.2 gives 0.9 and
      // 2.1.
      out.traffic.push_back({mover, {m.size.x * 0.5f, m.size.z * 0.5f}});
    }
  }
}

void Buttons(GameObject* root, const LevelData& level) {
  for (size_t i = 0; i < level.buttons.size(); ++i) {
    const FloorButton& b = level.buttons[i];
    GameObject* pad = GameObject::Create("FloorButton" + std::to_string(i), root);
    ZoneTrigger(pad, b.zone);
    MeshObject(pad, "Pad", BayLinesMesh::Build(b.zone.size, 0.25f, true),
               {Paint(engine::Color::FromBytes(60, 200, 90), true)});
    // The barrier stands under the root, not under the pad; the pad keeps a link to it as the
    // target of its message.
    pad->AddComponent<ButtonController>()->messageTo =
        props::BarrierArmProp(root, b.barrier, static_cast<int>(i));
  }
}

void LotGround(GameObject* root, const LevelData& level) {
  std::vector<PaintedLine> lines;
  GameObject* ground = MeshObject(root, "Ground", GroundMesh::Build(level.ground.size, lines),
                                  {Surface(level.ground.colour, SceneTextures::Asphalt()),
                                   Surface(colors::paint, SceneTextures::WornPaint(), true)});
  // The collider is 1 thick and centred 0.5 down, which puts its upper face at height 0.
  Solid(ground, {level.ground.size.x, 1, level.ground.size.y}, {0, -0.5f, 0});
  ground->transform().SetLocalPosition({level.ground.centre.x, 0, level.ground.centre.y});
}

}  // namespace

LevelLayout BuildLevelLayout(const LevelData& level, const std::string& name) {
  LevelLayout out;
  out.root = GameObject::Create(name);
  // A parking lot is the one kind that gets its ground here; for other kinds the layout holds
  // none.
  if (level.ground.kind == GroundKind::ParkingLot) LotGround(out.root, level);
  for (size_t i = 0; i < level.markings.size(); ++i) {
    props::MarkingProp(out.root, level.markings[i], static_cast<int>(i));
  }
  out.bayLines = BuildBay(out.root, level.bay);
  for (size_t i = 0; i < level.obstacles.size(); ++i) {
    BuildObstacle(out.root, level.obstacles[i], static_cast<int>(i));
  }
  Pickups(out.root, level);
  Directions(out.root, level);
  BuildTraffic(out.root, level, out);
  Buttons(out.root, level);
  BuildPropLayout(out.root, level);
  out.startMarker = GameObject::Create("CarStart", out.root);
  Place(out.startMarker, level.start.position, level.start.rotation);
  out.root->SetActive(false);  // the level controller opens the chosen one
  return out;
}

}  // namespace game
