#include "content/ingame/LevelLayout.h"

#include <cmath>

#include "content/ingame/WorldKit.h"
#include "content/ingame/WorldPhysics.h"
#include "content/meshes/BarrierMesh.h"
#include "content/meshes/BayLinesMesh.h"
#include "content/meshes/ConeMesh.h"
#include "content/meshes/GroundMesh.h"
#include "content/meshes/KerbMesh.h"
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

void Place(GameObject* o, const LevelFile::Placed& p) {
  o->transform().SetLocalPosition(p.position);
  o->transform().SetLocalEulerAngles({0, p.rotationY, 0});
}

// The car counts as parked with its diagonal wheels inside the bay lines and its body over
// the bay: each trigger covers the bay shrunk by a wheel's radius, so a wheel overlaps it
// only with its centre inside the lines.
void Bay(GameObject* root, const LevelFile::Placed& bay) {
  GameObject* o = GameObject::Create("Bay", root);
  Place(o, bay);
  MeshObject(o, "Lines", BayLinesMesh::Build({bay.size.x, bay.size.z}, 0.15f, false),
             {Paint(colors::bay, true)});
  const Vec3 zone{bay.size.x - 0.7f, bay.size.y, bay.size.z - 0.7f};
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
}

GameObject* Obstacle(GameObject* root, const LevelFile::Obstacle& ob, int index) {
  const std::string name = ob.kind + std::to_string(index);
  static const Color carColours[] = {Color::FromBytes(180, 40, 40), Color::FromBytes(40, 90, 170),
                                     Color::FromBytes(230, 230, 230), Color::FromBytes(40, 40, 44),
                                     Color::FromBytes(60, 140, 80)};
  GameObject* o = nullptr;
  if (ob.kind == "car") {
    o = ParkedCar(root, name, ob.size, carColours[index % 5]);
  } else if (ob.kind == "cone") {
    o = GameObject::Create(name, root);
    MeshObject(o, "Cone", ConeMesh::Build(ob.size.y), {Paint(Color::FromBytes(255, 110, 20)), Paint(colors::paint)})
        ->transform().SetLocalPosition({0, ob.size.y * 0.5f, 0});
  } else if (ob.kind == "barrier") {
    o = GameObject::Create(name, root);
    MeshObject(o, "Barrier", BarrierMesh::Build(ob.size),
               {Paint(Color::FromBytes(210, 40, 40)), Paint(colors::paint), Paint(colors::concrete)})
        ->transform().SetLocalPosition({0, ob.size.y * 0.5f, 0});
  } else if (ob.kind == "kerb") {
    o = GameObject::Create(name, root);
    MeshObject(o, "Kerb", KerbMesh::Build(ob.size), {Paint(Color::FromBytes(200, 40, 40)), Paint(colors::paint)})
        ->transform().SetLocalPosition({0, ob.size.y * 0.5f, 0});
  } else {
    const Color c = ob.kind == "pole" ? colors::bay : colors::concrete;
    o = GameObject::Create(name, root);
    Block(o, "Block", {0, 0, 0}, ob.size, c);
  }
  Place(o, ob);
  o->SetTag("Obstacle");
  Solid(o, ob.size, {0, ob.size.y * 0.5f, 0});
  return o;
}

void Pickups(GameObject* root, const LevelFile& level) {
  for (size_t i = 0; i < level.stars.size(); ++i) {
    GameObject* star = StarProp(root, "Star" + std::to_string(i));
    star->transform().SetLocalPosition(level.stars[i]);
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

void Directions(GameObject* root, const LevelFile& level) {
  for (size_t i = 0; i < level.directions.size(); ++i) {
    GameObject* t = GameObject::Create("Direction" + std::to_string(i), root);
    Place(t, level.directions[i]);
    t->AddComponent<DirectionHandler>()->directionNo = level.directions[i].arrow;
    Trigger(t, level.directions[i].size);
  }
}

GameObject* Mover(GameObject* root, const LevelFile::Mover& m, int index) {
  const bool car = m.size.z > 2;
  GameObject* o = car ? ParkedCar(root, "Traffic" + std::to_string(index), m.size, Color::FromBytes(230, 180, 30))
                      : GameObject::Create("Walker" + std::to_string(index), root);
  if (!car) {
    Block(o, "Body", {0, 0, 0}, m.size, Color::FromBytes(60, 90, 160));
    Block(o, "Head", {0, m.size.y, 0}, Vec3(m.size.x * 0.8f), Color::FromBytes(230, 190, 150));
  }
  Place(o, m);
  o->SetTag("Obstacle");
  Kinematic(o);
  Solid(o, m.size, {0, m.size.y * 0.5f, 0});
  auto* agent = o->AddComponent<engine::NavAgent>();
  agent->speed = m.speed;
  GameObject* destination = GameObject::Create(o->name() + " destination", root);
  destination->transform().SetLocalPosition(m.destination);
  o->AddComponent<SimpleAI>()->destination = destination;
  return o;
}

void Traffic(GameObject* root, const LevelFile& level) {
  if (!level.navPoints.empty()) {
    auto* nav = GameObject::Create("NavArea", root)->AddComponent<engine::NavArea>();
    nav->points = level.navPoints;
    nav->ConnectChain();
  }
  int movers = 0;
  for (size_t i = 0; i < level.traffic.size(); ++i) {
    GameObject* t = GameObject::Create("TrafficTrigger" + std::to_string(i), root);
    Place(t, level.traffic[i].trigger);
    auto* trigger = t->AddComponent<TriggerMoveAI>();
    Trigger(t, level.traffic[i].trigger.size);
    for (const LevelFile::Mover& m : level.traffic[i].movers) trigger->objToMove.push_back(Mover(root, m, movers++));
  }
}

}  // namespace

LevelLayout BuildLevelLayout(const LevelFile& level, const std::string& name, bool withGround) {
  LevelLayout out;
  out.root = GameObject::Create(name);
  if (withGround) {
    const engine::Vec2 g = level.groundSize;
    // A row of painted stalls of the bay's size, the bay being one of them.
    std::vector<PaintedLine> lines;
    const LevelFile::Placed& bay = level.bay;
    const engine::Vec2 across{std::cos(bay.rotationY * engine::kDeg2Rad), -std::sin(bay.rotationY * engine::kDeg2Rad)};
    const engine::Vec2 along{-across.y, across.x};
    const engine::Vec2 centre{bay.position.x, bay.position.z};
    for (int i = -3; i <= 3; ++i) {
      const engine::Vec2 foot = centre + across * (bay.size.x * (i + 0.5f));
      lines.push_back({foot - along * (bay.size.z * 0.5f), foot + along * (bay.size.z * 0.5f)});
    }
    GameObject* ground = MeshObject(out.root, "Ground", GroundMesh::Build(g, lines),
                                    {Paint(colors::asphalt), Paint(colors::paint, true)});
    Solid(ground, {g.x, 1, g.y}, {0, -0.5f, 0});
  }
  Bay(out.root, level.bay);
  for (size_t i = 0; i < level.obstacles.size(); ++i) Obstacle(out.root, level.obstacles[i], static_cast<int>(i));
  Pickups(out.root, level);
  Directions(out.root, level);
  Traffic(out.root, level);
  out.startMarker = GameObject::Create("CarStart", out.root);
  Place(out.startMarker, level.start);
  out.root->SetActive(false);  // the level controller opens the chosen one
  return out;
}

}  // namespace game
