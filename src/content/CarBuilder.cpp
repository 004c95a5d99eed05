/*
 * Assembles a drivable car as a small tree of objects: a body carrying its lamps, four wheel
 * pivots and two sound sources, all under one car object. BuildCar creates that root and its
 * controller first, then the helpers make the parts and BuildCar or Lights stores the results in
 * the controller's fields. Wheels and body are placed relative to the car's origin at axle height,
 * lamps relative to the body. All of it happens inside one build scope, so every field must be
 * filled before BuildCar returns.
 */
#include "content/CarBuilder.h"

#include "content/meshes/BoxMesh.h"
#include "content/meshes/CarBodyMesh.h"
#include "content/meshes/WheelMesh.h"
#include "driving/vehicleController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// Each call makes a new material, so cars share one only where the pointer is kept, as Wheel does.
// The default black glow adds no light.
std::shared_ptr<engine::Material> Paint(const std::string& name, Color color, Color glow = Color::black) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->color = color;
  m->emissionColor = glow;
  return m;
}

std::shared_ptr<engine::PhysicMaterial> Surface(const std::string& name, float friction) {
  auto m = std::make_shared<engine::PhysicMaterial>();
  m->name = name;
  // One value serves both frictions, so a surface keeps the same coefficient whether it sticks or
  // slides.
  m->dynamicFriction = m->staticFriction = friction;
  return m;
}

// A small lamp box on the body; the car swaps its material to light it.
engine::MeshRenderer* Lamp(GameObject* body, const std::string& name, Vec3 at, Vec3 size,
                           std::shared_ptr<engine::Material> off) {
  GameObject* lamp = GameObject::Create(name, body);
  lamp->transform().SetLocalPosition(at);
  lamp->transform().SetLocalScale(size);
  auto* r = lamp->AddComponent<engine::MeshRenderer>();
  r->mesh = BoxMesh::Unit();
  r->SetMaterial(std::move(off));
  r->castShadow = false;
  return r;
}

GameObject* Body(GameObject* car, const CarLook& look) {
  const Vec3 size = look.bodySize;
  GameObject* body = GameObject::Create("Body", car);
  // The body is placed by its centre but the car's origin is at axle height, so half the body's
  // height is added and the wheel radius taken off. The default look gives 0.22 + 0.7 - 0.34 =
  // 0.58, which leaves the underside 0.12 below the axles and 0.22 above the ground.
  body->transform().SetLocalPosition({0, look.clearance + size.y * 0.5f - look.wheelRadius, 0});
  auto* r = body->AddComponent<engine::MeshRenderer>();
  r->mesh = CarBodyMesh::Build(size);
  r->materials = {Paint("Paint", look.bodyColor), Paint("Windows", Color::FromBytes(40, 55, 75)),
                  Paint("Headlamp glass", Color::FromBytes(235, 235, 225)),
                  Paint("Tail lamp glass", Color::FromBytes(120, 20, 20))};
  return body;
}

void Lights(vehicleController& car, GameObject* body, const CarLook& look) {
  const Vec3 s = look.bodySize;
  // Measured from the body's centre: a body 1.4 high has its lamps 0.21 below it.
  const float lampY = -s.y * 0.15f;
  car.headlightsON = Paint("Headlights on", Color::FromBytes(255, 250, 230), Color(1, 1, 0.9f));
  car.headlightsOFF = Paint("Headlights off", Color::FromBytes(150, 150, 140));
  car.brakelightON = Paint("Brake lights on", Color::FromBytes(255, 40, 40), Color(1, 0.1f, 0.1f));
  car.brakelightOFF = Paint("Brake lights off", Color::FromBytes(110, 20, 20));
  car.indicatorON = Paint("Indicator on", Color::FromBytes(255, 160, 20));
  car.indicatorOFF = Paint("Indicator off", Color::FromBytes(120, 80, 20));
  // The headlights start lit and the other lamps dark. The materials above must exist by now,
  // because each lamp takes its first one here.
  car.headlights = Lamp(body, "Headlights", {0, lampY, s.z * 0.5f}, {s.x * 0.8f, 0.12f, 0.04f}, car.headlightsON);
  car.brakelights = Lamp(body, "Brakelights", {0, lampY, -s.z * 0.5f}, {s.x * 0.8f, 0.12f, 0.04f}, car.brakelightOFF);
  car.indicatorLEFT = Lamp(body, "IndicatorLeft", {-s.x * 0.5f, lampY, s.z * 0.4f}, {0.04f, 0.08f, 0.15f}, car.indicatorOFF);
  car.indicatorRIGHT = Lamp(body, "IndicatorRight", {s.x * 0.5f, lampY, s.z * 0.4f}, {0.04f, 0.08f, 0.15f}, car.indicatorOFF);
}

// A visible wheel: an empty pivot at the wheel's centre holding the tyre mesh.
GameObject* Wheel(GameObject* car, const std::string& name, Vec3 at, const CarLook& look) {
  // Static, so the wheels of every car share these two materials; changing one at run time would
  // recolour them all.
  static const auto tyre = Paint("Tyre", Color::FromBytes(25, 25, 28));
  static const auto rim = Paint("Rim", Color::FromBytes(190, 192, 198));
  GameObject* w = GameObject::Create(name, car);
  w->transform().SetLocalPosition(at);
  GameObject* mesh = GameObject::Create("Tyre", w);
  auto* r = mesh->AddComponent<engine::MeshRenderer>();
  r->mesh = WheelMesh::Build(look.wheelRadius, look.wheelWidth);
  r->materials = {tyre, rim};
  return w;
}

engine::AudioSource* Sound(GameObject* car, const std::string& name, std::shared_ptr<engine::AudioClip> clip,
                           bool enabled) {
  GameObject* o = GameObject::Create(name, car);
  auto* s = o->AddComponent<engine::AudioSource>();
  s->clip = std::move(clip);
  s->playOnAwake = false;
  s->SetLoop(true);
  s->SetEnabled(enabled);
  return s;
}

}  // namespace

GameObject* BuildCar(const CarLook& look, const CarTuning& tuning, const CarSounds& sounds, Vec3 position,
                     engine::Quat rotation, GameObject* parent) {
  // An engine must be current before the call.
  engine::Engine::BuildScope scope(*engine::Engine::current());  // the rig waits for the settings below
  GameObject* car = GameObject::Create(look.name, parent);
  car->transform().SetPositionAndRotation(position, rotation);
  auto* vc = car->AddComponent<vehicleController>();
  vc->horsepower = tuning.horsepower;
  vc->steering = tuning.steering;
  vc->tireGrip = tuning.tireGrip;
  vc->tirePhysicsMat = Surface("Tyre", tuning.tireFriction);
  vc->bodyPhysicsMat = Surface("Body", tuning.bodyFriction);

  vc->vehicleBody = Body(car, look);
  Lights(*vc, vc->vehicleBody, look);
  // Wheels sit near the body's sides: by default x = 0.9 - 0.104 = 0.796, so a tyre 0.26 wide
  // reaches 0.926, just outside the body's 0.9. The axles lie at z = 1.344 ahead and behind.
  const float x = look.bodySize.x * 0.5f - look.wheelWidth * 0.4f;
  const float z = look.bodySize.z * 0.32f;
  vc->wheelLeftBack = Wheel(car, "WheelLB", {-x, 0, -z}, look);
  vc->wheelLeftFront = Wheel(car, "WheelLF", {-x, 0, z}, look);
  vc->wheelRightBack = Wheel(car, "WheelRB", {x, 0, -z}, look);
  vc->wheelRightFront = Wheel(car, "WheelRF", {x, 0, z}, look);
  // Only the idle source starts enabled; the reverse one stays disabled until something switches
  // it on.
  vc->idleSound = Sound(car, "IdleSound", sounds.idle, true);
  vc->reverseSound = Sound(car, "ReverseSound", sounds.reverse, false);
  return car;
}

}  // namespace game
