/*
 * Makes a plain coloured box from the unit box mesh, with a new material per call, so recolouring
 * one box leaves the others alone.
 */
#include "content/menu/MenuBoxes.h"

#include "content/meshes/BoxMesh.h"
#include "engine/render/MeshRenderer.h"

namespace game::menu {

engine::GameObject* AddBox(engine::GameObject* parent, const std::string& name, engine::Vec3 centre,
                           engine::Vec3 size, engine::Color color, bool unlit) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  o->transform().SetLocalPosition(centre);
  // Size is applied as scale, so an object parented to the box would be stretched with it.
  o->transform().SetLocalScale(size);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetMesh(BoxMesh::Unit());
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->SetColor(color);
  material->SetUnlit(unlit);
  r->SetMaterial(std::move(material));
  return o;
}

}  // namespace game::menu
