#include "content/menu/DisplayCar.h"

#include "content/menu/BoxMesh.h"

namespace game::menu {

using engine::Color;
using engine::Vec3;

engine::GameObject* MakeDisplayCar(engine::GameObject* parent, const std::string& name,
                                   const VehicleInfo& v) {
  engine::GameObject* car = engine::GameObject::Create(name, parent);
  const float w = v.bodySize.x, h = v.bodySize.y, l = v.bodySize.z;
  const float wheel = 0.66f, clearance = 0.28f;
  const float bodyH = h * 0.5f;
  AddBox(car, "Body", {0, clearance + bodyH * 0.5f, 0}, {w, bodyH, l}, v.bodyColor);

  // Tall vehicles carry their cabin almost to the back; the rest have a short glasshouse.
  const bool tall = h > 1.75f;
  const float cabinL = l * (tall ? 0.78f : 0.5f);
  const float cabinZ = tall ? -l * 0.08f : -l * 0.05f;
  const float cabinY = clearance + bodyH + h * 0.22f;
  AddBox(car, "Cabin", {0, cabinY, cabinZ}, {w * 0.9f, h * 0.44f, cabinL}, v.bodyColor);
  AddBox(car, "Glass", {0, cabinY + 0.02f, cabinZ}, {w * 0.92f, h * 0.3f, cabinL * 0.92f},
         Color::FromBytes(40, 55, 75));

  for (float side : {-1.0f, 1.0f})
    for (float end : {-1.0f, 1.0f})
      AddBox(car, "Wheel", {side * (w * 0.5f - 0.05f), wheel * 0.5f, end * l * 0.32f},
             {0.26f, wheel, wheel}, Color::FromBytes(25, 25, 28));

  const float lampY = clearance + bodyH * 0.65f;
  for (float side : {-1.0f, 1.0f}) {
    AddBox(car, "HeadLamp", {side * w * 0.32f, lampY, l * 0.5f}, {w * 0.2f, 0.12f, 0.04f},
           Color::FromBytes(255, 250, 220), true);
    AddBox(car, "TailLamp", {side * w * 0.34f, lampY, -l * 0.5f}, {w * 0.18f, 0.1f, 0.04f},
           Color::FromBytes(220, 20, 20), true);
  }
  return car;
}

}  // namespace game::menu
