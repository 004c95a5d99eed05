#include "content/menu/BoxMesh.h"

#include "engine/render/MeshRenderer.h"

namespace game::menu {

namespace {

using engine::Vec3;

std::shared_ptr<engine::Mesh> BuildCube() {
  auto mesh = std::make_shared<engine::Mesh>("UnitCube");
  // Each face: outward normal n and two edge directions u, w with u x w = n, so the
  // triangles below are clockwise seen from outside.
  struct Face {
    Vec3 n, u, w;
  };
  const Face faces[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
  };
  for (const Face& f : faces) {
    const auto base = static_cast<uint32_t>(mesh->positions.size());
    const Vec3 c = f.n * 0.5f;
    const Vec3 corners[] = {c - (f.u + f.w) * 0.5f, c + (f.w - f.u) * 0.5f, c + (f.u + f.w) * 0.5f,
                            c + (f.u - f.w) * 0.5f};
    const engine::Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
      mesh->positions.push_back(corners[i]);
      mesh->normals.push_back(f.n);
      mesh->uvs.push_back(uvs[i]);
    }
    for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) mesh->indices.push_back(base + i);
  }
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> UnitCube() {
  // Shared while some scene uses it, so it never outlives the renderer.
  static std::weak_ptr<engine::Mesh> shared;
  if (auto cube = shared.lock()) return cube;
  auto cube = BuildCube();
  shared = cube;
  return cube;
}

engine::GameObject* AddBox(engine::GameObject* parent, const std::string& name, Vec3 centre,
                           Vec3 size, engine::Color color, bool unlit) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  o->transform().SetLocalPosition(centre);
  o->transform().SetLocalScale(size);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->mesh = UnitCube();
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->color = color;
  material->unlit = unlit;
  r->SetMaterial(std::move(material));
  return o;
}

}  // namespace game::menu
