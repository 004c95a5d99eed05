#pragma once
// Builders for the 3D objects of the gameplay scene: shared materials by colour, meshes on
// objects, and the small props (parked cars, stars, coins) the level layouts are made of.
// Sized meshes are centred on their origin, so objects that stand on the ground are lifted
// by half their height.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace game::world {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// One material per colour (and per lighting), shared by every object that uses it.
std::shared_ptr<engine::Material> Paint(Color color, bool unlit = false);
// The same with one of the shared surface pictures (SceneTextures) over it, for meshes whose
// texture coordinates are in metres.
std::shared_ptr<engine::Material> Surface(Color color, std::shared_ptr<engine::Texture> picture,
                                          bool unlit = false);
// Car windows of `tint` with the sky's sheen over them (SceneTextures::WindowSheen). For the
// player's car only: a textured sub-mesh makes its body three draws instead of one, which the
// many parked cars of a level cannot afford.
std::shared_ptr<engine::Material> Glass(Color tint);
// A child object drawing `mesh` with one material per sub-mesh.
GameObject* MeshObject(GameObject* parent, const std::string& name,
                       std::shared_ptr<engine::Mesh> mesh,
                       std::vector<std::shared_ptr<engine::Material>> materials);
// A box of `size` standing on the ground at `at` (its base at at.y).
GameObject* Block(GameObject* parent, const std::string& name, Vec3 at, Vec3 size, Color color);
// A car body with four wheels, `size` x width, y height, z length, standing at its origin.
GameObject* ParkedCar(GameObject* parent, const std::string& name, Vec3 size, Color color);
// A star or coin floating at its origin; its picture spins on a child.
GameObject* StarProp(GameObject* parent, const std::string& name);
GameObject* CoinProp(GameObject* parent, const std::string& name);

// Colours of the world.
namespace colors {
inline constexpr Color asphalt = Color::FromBytes(64, 66, 72);
inline constexpr Color concrete = Color::FromBytes(170, 168, 160);
inline constexpr Color kerb = Color::FromBytes(190, 188, 182);
inline constexpr Color grass = Color::FromBytes(86, 140, 70);
inline constexpr Color paint = Color::FromBytes(240, 240, 235);
inline constexpr Color bay = Color::FromBytes(255, 210, 40);
inline constexpr Color gold = Color::FromBytes(255, 196, 30);
inline constexpr Color tyre = Color::FromBytes(28, 28, 30);
inline constexpr Color rim = Color::FromBytes(190, 190, 196);
inline constexpr Color glass = Color::FromBytes(40, 60, 80);
inline constexpr Color lamp = Color::FromBytes(255, 240, 200);
}  // namespace colors

}  // namespace game::world
