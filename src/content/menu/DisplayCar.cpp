/*
 * Builds a car as a small object tree: one parent named by the caller, a body and four wheels,
 * each drawn by its own mesh renderer. The body's mesh and paint come from the vehicle's data,
 * while wheel size and the other colours are fixed here.
 */
#include "content/menu/DisplayCar.h"

#include "content/meshes/CarBodyMesh.h"
#include "content/meshes/WheelMesh.h"
#include "engine/render/MeshRenderer.h"

namespace game::menu {

namespace {

using engine::Color;
using engine::Vec3;

constexpr float kWheelRadius = 0.34f, kWheelWidth = 0.26f, kClearance = 0.22f;

std::shared_ptr<engine::Material> Paint(const std::string& name, Color color, bool unlit = false) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->color = color;
  m->unlit = unlit;
  return m;
}

}  // namespace

engine::GameObject* MakeDisplayCar(engine::GameObject* parent, const std::string& name,
                                   const VehicleInfo& v) {
  engine::GameObject* car = engine::GameObject::Create(name, parent);
  const Vec3 size = v.bodySize;

  engine::GameObject* body = engine::GameObject::Create("Body", car);
  // Half the body's height is added to the clearance because the position is the body's middle: a
  // height of 1.2 gives 0.22 + 0.6 = 0.82.
  body->transform().SetLocalPosition({0, kClearance + size.y * 0.5f, 0});
  auto* r = body->AddComponent<engine::MeshRenderer>();
  r->mesh = CarBodyMesh::Build(size);
  r->materials = {Paint("Paint", v.bodyColor), Paint("Windows", Color::FromBytes(40, 55, 75)),
                  Paint("Lamps", Color::FromBytes(255, 245, 215), true)};

  // One wheel mesh and one pair of materials serve all four wheels, so recolouring a tyre later
  // would recolour every tyre of this car.
  const auto wheel = WheelMesh::Build(kWheelRadius, kWheelWidth);
  const auto tyre = Paint("Tyre", Color::FromBytes(25, 25, 28));
  const auto rim = Paint("Rim", Color::FromBytes(190, 192, 198));
  for (float side : {-1.0f, 1.0f})
    for (float end : {-1.0f, 1.0f}) {
      engine::GameObject* w = engine::GameObject::Create("Wheel", car);
      w->transform().SetLocalPosition(
          {side * (size.x * 0.5f - kWheelWidth * 0.4f), kWheelRadius, end * size.z * 0.32f});
      auto* wr = w->AddComponent<engine::MeshRenderer>();
      wr->mesh = wheel;
      wr->materials = {tyre, rim};
    }
  return car;
}

}  // namespace game::menu
