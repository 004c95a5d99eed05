/*
 * Builds scene objects from cached materials, procedural meshes and small parent-child
 * hierarchies. The prop builders get materials from the cached makers and hand them with a mesh to
 * MeshObject, then place, scale or turn the object it returns. Material caches and the wheel and
 * disc meshes are function statics, so they outlive a scene and serve each later one. A change
 * made to a returned material therefore shows on everything else that uses it.
 */
#include "content/ingame/WorldKit.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "content/ingame/Spinner.h"
#include "content/meshes/BoxMesh.h"
#include "content/meshes/CarBodyMesh.h"
#include "content/meshes/SceneTextures.h"
#include "content/meshes/WheelMesh.h"
#include "engine/render/MeshRenderer.h"

namespace game::world {

std::shared_ptr<engine::Material> Paint(Color color, bool unlit) {
  static std::map<std::tuple<float, float, float, float, bool>, std::shared_ptr<engine::Material>>
      cache;
  // A first request inserts a null entry, which the block below fills through this reference.
  // Alpha is part of the key because it decides transparency.
  auto& m = cache[{color.r, color.g, color.b, color.a, unlit}];
  if (!m) {
    m = std::make_shared<engine::Material>();
    m->SetColor(color);
    m->SetUnlit(unlit);
    m->SetTransparent(color.a < 1);
  }
  return m;
}

std::shared_ptr<engine::Material> Surface(Color color, std::shared_ptr<engine::Texture> picture,
                                          bool unlit) {
  static std::map<std::tuple<float, float, float, const engine::Texture*, bool>,
                  std::shared_ptr<engine::Material>>
      cache;
  // The key takes the raw texture pointer here, before `picture` is moved from below.
  auto& m = cache[{color.r, color.g, color.b, picture.get(), unlit}];
  if (!m) {
    m = std::make_shared<engine::Material>();
    m->SetColor(color);
    m->SetUnlit(unlit);
    m->SetTexture(std::move(picture));
    // Texture coordinates are in metres, so this scale makes the picture repeat once every kMetres
    // metres.
    const float perMetre = 1 / SceneTextures::kMetres;
    m->SetMainTextureScale({perMetre, perMetre});
  }
  return m;
}

std::shared_ptr<engine::Material> Glass(Color tint) {
  static std::map<std::tuple<float, float, float>, std::shared_ptr<engine::Material>> cache;
  auto& m = cache[{tint.r, tint.g, tint.b}];
  if (!m) {
    // The sheen only darkens, so the pane's colour is the light at its top.
    const auto lift = [](float c) { return std::min(1.0f, c * 1.7f + 0.08f); };
    m = std::make_shared<engine::Material>();
    m->SetColor({lift(tint.r), lift(tint.g), lift(tint.b), 1});
    m->SetTexture(SceneTextures::WindowSheen());
  }
  return m;
}

GameObject* MeshObject(GameObject* parent, const std::string& name,
                       std::shared_ptr<engine::Mesh> mesh,
                       std::vector<std::shared_ptr<engine::Material>> materials) {
  GameObject* o = GameObject::Create(name, parent);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetMesh(std::move(mesh));
  // Order matters: the first material goes to the first sub-mesh, and so on.
  r->SetMaterials(std::move(materials));
  return o;
}

GameObject* Block(GameObject* parent, const std::string& name, Vec3 at, Vec3 size, Color color) {
  GameObject* o = MeshObject(parent, name, BoxMesh::Unit(), {Paint(color)});
  // The unit box is centred on its origin: a block 2 high placed at y 0 has its centre at 1.
  o->transform().SetLocalPosition(at + Vec3{0, size.y * 0.5f, 0});
  o->transform().SetLocalScale(size);
  return o;
}

GameObject* ParkedCar(GameObject* parent, const std::string& name, Vec3 size, Color color) {
  GameObject* car = GameObject::Create(name, parent);
  const float wheelRadius = size.y * 0.24f;
  // With a height of 1.5 the wheel radius is 0.36 and the lift 0.324; the body is then 1.176 high,
  // so its top comes back to exactly 1.5.
  const float bodyLift = wheelRadius * 0.9f;
  const Vec3 body{size.x, size.y - bodyLift, size.z};
  GameObject* shell = MeshObject(car, "Body", CarBodyMesh::Build(body),
                                 {Paint(color), Paint(colors::glass), Paint(colors::lamp, true)});
  shell->transform().SetLocalPosition({0, bodyLift + body.y * 0.5f, 0});
  static const auto wheel = WheelMesh::Build(0.32f, 0.22f);
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f}) {
      GameObject* w = MeshObject(car, "Wheel", wheel, {Paint(colors::tyre), Paint(colors::rim)});
      w->transform().SetLocalPosition(
          {x * (size.x * 0.5f - 0.12f), wheelRadius, z * size.z * 0.32f});
      const float s = wheelRadius / 0.32f;
      // The axle runs along x, so only y and z scale: the wheel reaches the wanted radius and
      // keeps its width.
      w->transform().SetLocalScale({1, s, s});
    }
  return car;
}

GameObject* StarProp(GameObject* parent, const std::string& name) {
  GameObject* star = GameObject::Create(name, parent);
  GameObject* spin = GameObject::Create("Spin", star);  // the pickup's zone stays still
  spin->AddComponent<Spinner>();
  GameObject* gem = MeshObject(spin, "Gem", BoxMesh::Unit(), {Paint(colors::gold, true)});
  gem->transform().SetLocalScale({0.5f, 0.5f, 0.14f});
  // Turned 45 degrees, the square box stands on a corner as a diamond about 0.71 across.
  gem->transform().SetLocalEulerAngles({0, 0, 45});
  return star;
}

GameObject* CoinProp(GameObject* parent, const std::string& name) {
  GameObject* coin = GameObject::Create(name, parent);
  static const auto disc = WheelMesh::Build(0.3f, 0.07f, 24);
  GameObject* spin = GameObject::Create("Spin", coin);
  // One turn takes 1.8 seconds, against 3 for the star's default speed.
  spin->AddComponent<Spinner>()->degreesPerSecond = 200;
  GameObject* face =
      MeshObject(spin, "Disc", disc, {Paint(colors::gold), Paint(colors::gold, true)});
  face->transform().SetLocalEulerAngles({0, 90, 0});  // the face looks along z
  return coin;
}

}  // namespace game::world
