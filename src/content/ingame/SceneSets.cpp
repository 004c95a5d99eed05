#include "content/ingame/SceneSets.h"

#include "content/ingame/WorldKit.h"
#include "content/ingame/WorldPhysics.h"
#include "content/level/LevelProps.h"
#include "content/meshes/GroundMesh.h"
#include "content/meshes/SceneTextures.h"
#include "content/props/PropLayout.h"

namespace game {

using engine::GameObject;
using namespace world;

namespace {

// Beyond the level's ground the grass runs on to the horizon.
constexpr float kGrassMargin = 160;
// Under a parking lot's edges the grass reaches this far in, so no gap opens between them.
constexpr float kUnderLot = 1;

// `lot`: the level's parking lot lies over the middle, so the grass leaves most of it out
// rather than being drawn there and then covered.
GameObject* Grass(GameObject* root, const Ground& ground, engine::Color colour, float height,
                  bool lot) {
  const engine::Vec2 size = ground.size + engine::Vec2(kGrassMargin);
  const auto mesh = lot ? GroundMesh::Frame(size, ground.size - engine::Vec2(2 * kUnderLot))
                        : GroundMesh::Build(size);
  const auto look = Surface(colour, SceneTextures::Grass());
  GameObject* g = MeshObject(root, "Grass", mesh, {look, look});
  g->transform().SetLocalPosition({ground.centre.x, height, ground.centre.y});
  Solid(g, {size.x, 1, size.y}, {0, -0.5f, 0});
  return g;
}

void Surroundings(GameObject* root, const LevelData& level) {
  for (size_t i = 0; i < level.scenery.size(); ++i) {
    props::SceneryProp(root, level.scenery[i], static_cast<int>(i));
  }
}

}  // namespace

GameObject* BuildLotSurroundings(const LevelData& level) {
  GameObject* root = GameObject::Create("LotSurroundings");
  Grass(root, level.ground, colors::grass, -0.03f, level.ground.kind == GroundKind::ParkingLot);
  Surroundings(root, level);
  root->SetActive(false);  // opened by the level controller outside mode 2
  return root;
}

GameObject* BuildRoadSet(const LevelData& level) {
  GameObject* root = GameObject::Create("RoadSet");
  Grass(root, level.ground, level.ground.colour, 0, false);
  props::Streets(root, level.roads);
  Surroundings(root, level);
  AddHouseLights(root);
  root->SetActive(false);  // opened by the level controller in mode 2
  return root;
}

}  // namespace game
