#include "content/ingame/SceneSets.h"

#include "content/ingame/WorldKit.h"
#include "content/ingame/WorldPhysics.h"
#include "content/meshes/GroundMesh.h"
#include "content/meshes/KerbMesh.h"

namespace game {

using engine::GameObject;
using engine::Vec3;
using namespace world;

namespace {

const Color kHouseColours[] = {Color::FromBytes(200, 170, 130), Color::FromBytes(170, 190, 200),
                               Color::FromBytes(220, 210, 190), Color::FromBytes(180, 120, 100)};

GameObject* Grass(GameObject* root, engine::Vec2 size) {
  GameObject* g = MeshObject(root, "Grass", GroundMesh::Build(size), {Paint(colors::grass), Paint(colors::grass)});
  g->transform().SetLocalPosition({0, -0.03f, 0});
  Solid(g, {size.x, 1, size.y}, {0, -0.5f, 0});
  return g;
}

// A house of walls and a darker roof; solid, and an obstacle to the car.
void House(GameObject* root, const std::string& name, Vec3 at, Vec3 size, Color colour) {
  GameObject* h = GameObject::Create(name, root);
  h->transform().SetLocalPosition(at);
  Block(h, "Walls", {0, 0, 0}, size, colour);
  Block(h, "Roof", {0, size.y, 0}, {size.x + 0.4f, 0.5f, size.z + 0.4f}, Color::FromBytes(120, 60, 50));
  h->SetTag("Obstacle");
  Solid(h, size, {0, size.y * 0.5f, 0});
}

}  // namespace

GameObject* BuildLotSurroundings() {
  GameObject* root = GameObject::Create("LotSurroundings");
  Grass(root, {220, 220});
  for (int i = 0; i < 6; ++i) {
    const float z = -40.0f + 16.0f * i;
    House(root, "LotBuildingW" + std::to_string(i), {-36, 0, z}, {10, 6.0f + 2.0f * (i % 3), 12}, kHouseColours[i % 4]);
    House(root, "LotBuildingE" + std::to_string(i), {36, 0, z}, {10, 5.0f + 2.0f * ((i + 1) % 3), 12},
          kHouseColours[(i + 2) % 4]);
  }
  root->SetActive(false);  // opened by the level controller outside mode 2
  return root;
}

GameObject* BuildRoadSet() {
  GameObject* root = GameObject::Create("RoadSet");
  Grass(root, {220, 220});
  const engine::Vec2 roadSize{10, 100};
  std::vector<PaintedLine> lines{{{0, -50}, {0, 50}, 0.15f, 3, 3}};
  GameObject* road = MeshObject(root, "Road", GroundMesh::Build(roadSize, lines),
                                {Paint(colors::asphalt), Paint(colors::paint, true)});
  Solid(road, {roadSize.x, 1, roadSize.y}, {0, -0.5f, 0});
  for (float side : {-1.0f, 1.0f}) {
    const std::string s = side < 0 ? "W" : "E";
    GameObject* walk = Block(root, "Pavement" + s, {side * 7.3f, -0.02f, 0}, {4, 0.17f, 100}, colors::concrete);
    Solid(walk, {1, 1, 1});  // the block is scaled to its size
    GameObject* kerb = MeshObject(root, "Kerb" + s, KerbMesh::Build({0.3f, 0.15f, 100}),
                                  {Paint(Color::FromBytes(200, 200, 200)), Paint(colors::paint)});
    kerb->transform().SetLocalPosition({side * 5.15f, 0.075f, 0});
    for (int i = 0; i < 6; ++i)
      House(root, "House" + s + std::to_string(i), {side * 15, 0, -42.0f + 17.0f * i},
            {9, 6.0f + 1.5f * ((i + (side > 0)) % 3), 11}, kHouseColours[(i + (side > 0 ? 1 : 3)) % 4]);
  }
  root->SetActive(false);  // opened by the level controller in mode 2
  return root;
}

}  // namespace game
