/*
 * Builds cars from vehicle data in three forms: a driving car that is awake, a model with no
 * controller, and an inactive player car. All three go through AddModel, which places the body and
 * wheels; the two driving forms reach it through Assemble, which also adds the controller, tuning,
 * lamps, light pool and sounds. The value `origin`, the height of the car's root above the ground,
 * runs through these helpers, and each subtracts it from heights measured from the ground. The
 * controller must not wake before Assemble has filled in its references, so each caller holds it
 * back in its own way.
 */
#include "content/vehicles/CarBuilder.h"

#include "content/ingame/InGameTemplates.h"
#include "content/ingame/WorldKit.h"
#include "content/meshes/BoxMesh.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/SceneTextures.h"
#include "content/meshes/SharedMesh.h"
#include "content/meshes/WheelMesh.h"
#include "content/vehicles/HeadlightPool.h"
#include "content/vehicles/VehicleBodyMesh.h"
#include "driving/vehicleController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// Makes a new material on each call, so every car has its own set of lamp looks. An unlit lamp
// passes black as its glow.
std::shared_ptr<engine::Material> Lamp(Color color, Color glow) {
  auto m = std::make_shared<engine::Material>();
  m->SetColor(color);
  m->SetEmissionColor(glow);
  return m;
}

// Turns the plain numbers of the data into a physics material; each call makes a new one, so the
// tyres and body of a car never share theirs.
std::shared_ptr<engine::PhysicMaterial> Surface(const PhysicMaterialData& d) {
  auto m = std::make_shared<engine::PhysicMaterial>();
  m->dynamicFriction = d.dynamicFriction;
  m->staticFriction = d.staticFriction;
  m->bounciness = d.bounciness;
  return m;
}

// The box hangs on the body, so `at` is measured from the body's centre and the lamp moves with
// the body. The size is applied as the scale of a shared unit box. The renderer is returned
// because the controller keeps it to switch the lamp's material.
engine::MeshRenderer* LampBox(GameObject* body, const std::string& name, Vec3 at, Vec3 size,
                              std::shared_ptr<engine::Material> look) {
  GameObject* o = world::MeshObject(body, name, BoxMesh::Unit(), {std::move(look)});
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale(size);
  auto* r = o->GetComponent<engine::MeshRenderer>();
  r->SetCastShadow(false);
  return r;
}

// Head, brake and indicator lamps on the body, with the materials the car switches.
void Lamps(vehicleController& car, GameObject* body, Vec3 s) {
  car.headlightsON = Lamp(Color::FromBytes(255, 250, 230), Color(1, 1, 0.9f));
  car.headlightsOFF = Lamp(Color::FromBytes(150, 150, 140), Color::black);
  car.brakelightON = Lamp(Color::FromBytes(255, 40, 40), Color(1, 0.1f, 0.1f));
  car.brakelightOFF = Lamp(Color::FromBytes(110, 20, 20), Color::black);
  car.indicatorON = Lamp(Color::FromBytes(255, 160, 20), Color(1, 0.6f, 0.1f));
  car.indicatorOFF = Lamp(Color::FromBytes(120, 80, 20), Color::black);
  // Lamps sit a little below the body's centre: a body 1.4 high gives y = -0.168.
  const float y = -s.y * 0.12f;
  car.headlights =
      LampBox(body, "Headlights", {0, y, s.z * 0.5f}, {s.x * 0.8f, 0.1f, 0.04f}, car.headlightsON);
  car.brakelights = LampBox(body, "Brakelights", {0, y, -s.z * 0.5f}, {s.x * 0.8f, 0.1f, 0.04f},
                            car.brakelightOFF);
  // Reversing lamps: two white squares under the tail lights, lit in R.
  car.reverselightON = Lamp(Color::FromBytes(255, 255, 250), Color(0.95f, 0.95f, 0.9f));
  car.reverselightOFF = Lamp(Color::FromBytes(170, 170, 176), Color::black);
  car.reverselights = LampBox(body, "Reverselights", {0, y - 0.1f, -s.z * 0.5f},
                              {s.x * 0.3f, 0.06f, 0.03f}, car.reverselightOFF);
  // Indicators go on the flanks near the nose: on a body 1.8 wide and 4.2 long they are at x =
  // -0.9 and 0.9, z = 1.764.
  car.indicatorLEFT = LampBox(body, "IndicatorLeft", {-s.x * 0.5f, y, s.z * 0.42f},
                              {0.04f, 0.08f, 0.15f}, car.indicatorOFF);
  car.indicatorRIGHT = LampBox(body, "IndicatorRight", {s.x * 0.5f, y, s.z * 0.42f},
                               {0.04f, 0.08f, 0.15f}, car.indicatorOFF);
}

// The light pool ahead of the lamps, lying just over the ground under the car's origin.
void LightPool(vehicleController& car, GameObject* root, Vec3 s, float origin) {
  // The mesh is keyed by the body's width and length, the only two sizes its corners use, so
  // bodies that differ in height alone can share it. A corner that came to depend on anything else
  // would need that value in the key too.
  auto mesh = SharedMesh::Get("LightPool", {s.x, s.z}, [s] {
    MeshBuilder b("LightPool");
    // The pool is a trapezium that starts 0.3 inside the nose and widens over 12 units. For a body
    // 1.8 wide and 4.2 long it runs from z = 1.8 to 13.8, and its half width grows from 0.81 to
    // 3.42.
    const float z0 = s.z * 0.5f - 0.3f, z1 = z0 + 12, w0 = s.x * 0.45f, w1 = s.x * 1.9f;
    // v is 1 at the lamps (the picture's top row) and 0 at the far end.
    b.Quad({-w0, 0, z0}, {w0, 0, z0}, {w1, 0, z1}, {-w1, 0, z1}, {0, 1, 0}, {0, 1}, {1, 1}, {1, 0},
           {0, 0});
    return b.Finish();
  });
  auto look = std::make_shared<engine::Material>();
  // This alpha holds only until HeadlightPool::Start replaces it with one worked out from the
  // scene's ambient light.
  look->SetColor(Color{1, 0.96f, 0.84f, 0.4f});
  look->SetTexture(SceneTextures::LightPool());
  look->SetUnlit(true);
  look->SetTransparent(true);
  GameObject* o = world::MeshObject(root, "HeadlightPool", mesh, {look});
  // Ends 0.03 above the ground whatever the origin: with the root at 0.34 the local height is
  // -0.31, with the root on the ground it is 0.03.
  o->transform().SetLocalPosition({0, 0.03f - origin, 0});
  auto* r = o->GetComponent<engine::MeshRenderer>();
  r->SetCastShadow(false);
  auto* pool = o->AddComponent<HeadlightPool>();
  pool->car = &car;
  pool->pool = r;
}

// Returns the empty pivot, not the tyre: the pivot carries the wheel's position, and the mesh
// hangs under it as a child.
GameObject* Wheel(GameObject* car, const std::string& name, Vec3 at, const VehicleWheels& w) {
  GameObject* pivot = GameObject::Create(name, car);
  pivot->transform().SetLocalPosition(at);
  world::MeshObject(pivot, "Tyre", WheelMesh::Build(w.radius, w.width),
                    {world::Paint(w.colour), world::Paint(world::colors::rim)});
  return pivot;
}

// Each sound gets its own child object. It loops but does not start by itself; `enabled` sets the
// state it begins in, on for idle and off for reverse.
engine::AudioSource* EngineSound(GameObject* car, const std::string& name, const std::string& clip,
                                 bool enabled) {
  auto* s = GameObject::Create(name, car)->AddComponent<engine::AudioSource>();
  s->clip = GameClip(clip);
  s->playOnAwake = false;
  s->SetLoop(true);
  s->SetEnabled(enabled);
  return s;
}

void Tune(vehicleController& car, const VehicleTuning& t) {
  car.horsepower = t.horsepower;
  car.steering = t.steering;
  car.tireGrip = t.tireGrip;
  car.wheelHangDistance = t.wheelHangDistance;
  car.wheelTiltWithBody = t.wheelTiltWithBody;
  car.suspensionLengths = t.suspensionLengths;
  car.suspensionTension = t.suspensionTension;
  car.tireTrailWidth = t.tireTrailWidth;
  car.autoCorrectRot = t.autoCorrectRot;
  car.headsON = t.headsON;
  car.tirePhysicsMat = Surface(t.tirePhysicsMat);
  car.bodyPhysicsMat = Surface(t.bodyPhysicsMat);
}

// The array order matters, since Assemble hands the wheels to the controller by index.
struct Model {
  GameObject* body;
  GameObject* wheels[4];  // LB, LF, RB, RF
};

// The body and the four wheels on `car`, whose origin is `origin` over the ground.
Model AddModel(GameObject* car, const VehicleData& v, float origin) {
  Model m{};
  const Vec3 s = v.body.size;
  // The underside of the body hangs at 0.7 of the wheel radius, below the axles. With a radius of
  // 0.34 and a height of 1.4 the underside is 0.238 above the ground and the body's centre 0.938.
  const float bottom = v.wheels.radius * 0.7f;
  m.body = world::MeshObject(car, "Body", VehicleBodyMesh::Build(v.body.shape, s),
                             {world::Paint(v.body.colour), world::Glass(v.body.trimColour),
                              world::Paint(world::colors::lamp, true)});
  m.body->transform().SetLocalPosition({0, bottom + s.y * 0.5f - origin, 0});
  const VehicleWheels& w = v.wheels;
  // Wheel centres lie one radius above the ground, so y is 0 when the root is at axle height.
  // `w.offset` shifts both axles along the car without changing the wheelbase.
  const float x = w.track * 0.5f, y = w.radius - origin, z = w.wheelbase * 0.5f;
  m.wheels[0] = Wheel(car, "WheelLB", {-x, y, w.offset - z}, w);
  m.wheels[1] = Wheel(car, "WheelLF", {-x, y, w.offset + z}, w);
  m.wheels[2] = Wheel(car, "WheelRB", {x, y, w.offset - z}, w);
  m.wheels[3] = Wheel(car, "WheelRF", {x, y, w.offset + z}, w);
  return m;
}

// Everything of the car on `car`, which is either inactive or inside a build scope, so the
// controller wakes only once it is complete.
void Assemble(GameObject* car, const VehicleData& v, float origin) {
  auto* vc = car->AddComponent<vehicleController>();
  Tune(*vc, v.tuning);
  // The model comes before the lamps because they are attached to its body.
  const Model m = AddModel(car, v, origin);
  vc->vehicleBody = m.body;
  Lamps(*vc, m.body, v.body.size);
  LightPool(*vc, car, v.body.size, origin);
  vc->wheelLeftBack = m.wheels[0];
  vc->wheelLeftFront = m.wheels[1];
  vc->wheelRightBack = m.wheels[2];
  vc->wheelRightFront = m.wheels[3];
  vc->idleSound = EngineSound(car, "IdleSound", "idle", true);
  vc->reverseSound = EngineSound(car, "ReverseSound", "reverse", false);
}

}  // namespace

// Sets only the fields that matter here; the rest of the tuning and garage figures keep the
// defaults of VehicleData.
VehicleData StandardCar(int number) {
  VehicleData v;
  v.number = number;
  v.name = "Standard";
  v.body.size = {1.8f, 1.4f, 4.2f};
  v.body.colour = Color::FromBytes(200, 35, 35);
  v.wheels.radius = 0.34f;
  v.wheels.width = 0.26f;
  v.wheels.track = 1.592f;
  v.wheels.wheelbase = 2.688f;
  v.tuning.bodyPhysicsMat.dynamicFriction = v.tuning.bodyPhysicsMat.staticFriction = 0.3f;
  return v;
}

GameObject* BuildCar(const VehicleData& v, const std::string& objectName, Vec3 position,
                     engine::Quat rotation) {
  // Holds back the controller's waking until the function returns, so it wakes with the car placed
  // and complete. It needs a current engine.
  engine::Engine::BuildScope scope(*engine::Engine::current());
  GameObject* car = GameObject::Create(objectName);
  // Its origin at the wheels' centre, so the rig builds exactly where the car stands.
  const float origin = v.wheels.radius;
  car->transform().SetPositionAndRotation(position + engine::Vec3{0, origin, 0}, rotation);
  Assemble(car, v, origin);
  return car;
}

// Needs neither a build scope nor deactivation, as there is no controller to wake. Origin 0 puts
// the root on the ground.
GameObject* BuildCarModel(GameObject* parent, const std::string& name, const VehicleData& v) {
  GameObject* car = GameObject::Create(name, parent);
  AddModel(car, v, 0);
  return car;
}

GameObject* BuildPlayerCar(const VehicleData& v) {
  GameObject* car = GameObject::Create("Car" + std::to_string(v.number));
  // Must come before Assemble: on an active object outside a build scope the controller could wake
  // with its references still empty.
  car->SetActive(false);  // woken (and its rig built) by the level controller at the start
  Assemble(car, v, 0);
  return car;
}

std::vector<GameObject*> BuildPlayerCars() {
  // The empty first entry lets a vehicle number serve directly as the index, so the result has
  // kVehicleCount + 1 entries.
  std::vector<GameObject*> cars{nullptr};
  const VehicleList* list = ShippedVehicles();
  for (int n = 1; n <= kVehicleCount; ++n) {
    // A number missing from a loaded list gets the standard car as well, so no entry from 1 up is
    // left null.
    const VehicleData* found = list ? list->Find(n) : nullptr;
    cars.push_back(BuildPlayerCar(found ? *found : StandardCar(n)));
  }
  return cars;
}

}  // namespace game
