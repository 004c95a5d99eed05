/*
 * Builds the player's car as an inactive object tree whose vehicleController already has its
 * tuning, body, lamps, wheels and sounds. BuildPlayerCar opens a build scope, fills the controller
 * from the helpers' results and switches the car off before the scope ends. The car object is on
 * the ground, and the wheels are placed from there. The body alone is placed with the later shift
 * of the rig already taken off, so its local position looks too low until the rig is built.
 */
#include "content/vehicles/PlayerCar.h"

#include "content/ingame/InGameTemplates.h"
#include "content/meshes/BoxMesh.h"
#include "content/meshes/WheelMesh.h"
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

// `glow` defaults to black, so a look made without it, such as the unlit lamps, gives off no light
// of its own.
std::shared_ptr<engine::Material> Paint(const std::string& name, Color color,
                                        Color glow = Color::black) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->color = color;
  m->emissionColor = glow;
  return m;
}

// A new material for each call, so a car's friction values are not shared with another car.
std::shared_ptr<engine::PhysicMaterial> Surface(const std::string& name,
                                                const PhysicMaterialData& data) {
  auto m = std::make_shared<engine::PhysicMaterial>();
  m->name = name;
  m->dynamicFriction = data.dynamicFriction;
  m->staticFriction = data.staticFriction;
  m->bounciness = data.bounciness;
  return m;
}

// The body rides a little above the ground. When the rig is built it moves the car object
// to the wheels' centre (up by a wheel's radius, forward by the axles' offset) and the body
// with it, so the body is placed that much lower and further back.
GameObject* Body(GameObject* car, const VehicleData& v) {
  const Vec3 size = v.body.size;
  // With a radius of 0.34 and a height of 1.4 the clearance is 0.187 and the body's local y is
  // 0.187 + 0.7 - 0.34 = 0.547. The rig's lift of 0.34 then brings the centre to 0.887 and the
  // underside to 0.187. An axle offset of 0.1 puts the body at z = -0.1 for the same reason.
  const float clearance = v.wheels.radius * 0.55f;
  GameObject* body = GameObject::Create("Body", car);
  body->transform().SetLocalPosition(
      {0, clearance + size.y * 0.5f - v.wheels.radius, -v.wheels.offset});
  auto* r = body->AddComponent<engine::MeshRenderer>();
  r->mesh = VehicleBodyMesh::Build(v.body.shape, size);
  // The order follows the mesh's sub-meshes: paint, windows, lamps.
  r->materials = {Paint("Paint", v.body.colour), Paint("Windows", v.body.trimColour),
                  Paint("Lamp glass", Color::FromBytes(235, 235, 225))};
  return body;
}

// A small lamp box on the body; the car swaps its material to light it.
engine::MeshRenderer* Lamp(GameObject* body, const std::string& name, Vec3 at, Vec3 size,
                           std::shared_ptr<engine::Material> off) {
  // The lamp is a child of the body, so it goes along when the rig moves the body.
  GameObject* lamp = GameObject::Create(name, body);
  lamp->transform().SetLocalPosition(at);
  lamp->transform().SetLocalScale(size);
  auto* r = lamp->AddComponent<engine::MeshRenderer>();
  r->mesh = BoxMesh::Unit();
  r->SetMaterial(std::move(off));
  r->castShadow = false;
  return r;
}

// Needs the finished body, because the lamps become its children, and the same size its mesh was
// built with, or they would float off or sink into the faces.
void Lights(vehicleController& car, GameObject* body, Vec3 s) {
  const float y = -s.y * 0.12f;
  car.headlightsON = Paint("Headlights on", Color::FromBytes(255, 250, 230), Color(1, 1, 0.9f));
  car.headlightsOFF = Paint("Headlights off", Color::FromBytes(150, 150, 140));
  car.brakelightON = Paint("Brake lights on", Color::FromBytes(255, 40, 40), Color(1, 0.1f, 0.1f));
  car.brakelightOFF = Paint("Brake lights off", Color::FromBytes(110, 20, 20));
  car.indicatorON = Paint("Indicator on", Color::FromBytes(255, 160, 20), Color(1, 0.6f, 0.1f));
  car.indicatorOFF = Paint("Indicator off", Color::FromBytes(120, 80, 20));
  // Centred 0.01 outside the nose and 0.03 deep, the box reaches 0.025 out and 0.005 into the
  // body, so it shows no gap and its face does not coincide with the paint. The other lamps use
  // the same margin on their sides.
  car.headlights = Lamp(body, "Headlights", {0, y, s.z * 0.5f + 0.01f}, {s.x * 0.75f, 0.1f, 0.03f},
                        car.headlightsON);
  car.brakelights = Lamp(body, "Brakelights", {0, y, -s.z * 0.5f - 0.01f},
                         {s.x * 0.75f, 0.1f, 0.03f}, car.brakelightOFF);
  // The two indicators share one unlit material object but have a renderer each, so each side can
  // be switched alone.
  car.indicatorLEFT = Lamp(body, "IndicatorLeft", {-s.x * 0.5f - 0.01f, y, s.z * 0.38f},
                           {0.03f, 0.07f, 0.14f}, car.indicatorOFF);
  car.indicatorRIGHT = Lamp(body, "IndicatorRight", {s.x * 0.5f + 0.01f, y, s.z * 0.38f},
                            {0.03f, 0.07f, 0.14f}, car.indicatorOFF);
}

// A visible wheel: a pivot at the wheel's centre holding the tyre mesh, so the rig sizes
// the wheel's collider from the tyre.
GameObject* Wheel(GameObject* car, const std::string& name, Vec3 at, const VehicleWheels& w) {
  GameObject* pivot = GameObject::Create(name, car);
  pivot->transform().SetLocalPosition(at);
  GameObject* tyre = GameObject::Create("Tyre", pivot);
  auto* r = tyre->AddComponent<engine::MeshRenderer>();
  r->mesh = WheelMesh::Build(w.radius, w.width);
  // Tyre first, then rim, matching the order of the wheel mesh's sub-meshes.
  r->materials = {Paint("Tyre", w.colour), Paint("Rim", Color::FromBytes(190, 192, 198))};
  return pivot;
}

// The source loops once started but does not start by itself on waking; `enabled` is its first
// state, on for the idle sound and off for the reverse sound.
engine::AudioSource* Sound(GameObject* car, const std::string& name, const std::string& clip,
                           bool enabled) {
  auto* s = GameObject::Create(name, car)->AddComponent<engine::AudioSource>();
  s->clip = GameClip(clip);
  s->playOnAwake = false;
  s->SetLoop(true);
  s->SetEnabled(enabled);
  return s;
}

// Each tuning value has to be copied by hand, so a new one in VehicleTuning needs a line here to
// reach the car.
void Tune(vehicleController& vc, const VehicleTuning& t) {
  vc.horsepower = t.horsepower;
  vc.steering = t.steering;
  vc.tireGrip = t.tireGrip;
  vc.wheelHangDistance = t.wheelHangDistance;
  vc.wheelTiltWithBody = t.wheelTiltWithBody;
  vc.suspensionLengths = t.suspensionLengths;
  vc.suspensionTension = t.suspensionTension;
  vc.tireTrailWidth = t.tireTrailWidth;
  vc.autoCorrectRot = t.autoCorrectRot;
  vc.headsON = t.headsON;
  vc.tirePhysicsMat = Surface("Tyre", t.tirePhysicsMat);
  vc.bodyPhysicsMat = Surface("Body", t.bodyPhysicsMat);
}

}  // namespace

GameObject* BuildPlayerCar(const VehicleData& v, GameObject* parent) {
  engine::Engine::BuildScope scope(*engine::Engine::current());  // the rig waits for the settings
  GameObject* car = GameObject::Create("Vehicle" + std::to_string(v.number), parent);
  auto* vc = car->AddComponent<vehicleController>();
  Tune(*vc, v.tuning);
  vc->vehicleBody = Body(car, v);
  Lights(*vc, vc->vehicleBody, v.body.size);
  const VehicleWheels& w = v.wheels;
  // The offset shifts both axles alike: a wheelbase of 2.6 and an offset of 0.1 give back = -1.2
  // and front = 1.4.
  const float x = w.track * 0.5f, back = w.offset - w.wheelbase * 0.5f,
              front = w.offset + w.wheelbase * 0.5f;
  // A height of one radius puts the bottom of the tyre on the car's ground level.
  vc->wheelLeftBack = Wheel(car, "WheelLB", {-x, w.radius, back}, w);
  vc->wheelLeftFront = Wheel(car, "WheelLF", {-x, w.radius, front}, w);
  vc->wheelRightBack = Wheel(car, "WheelRB", {x, w.radius, back}, w);
  vc->wheelRightFront = Wheel(car, "WheelRF", {x, w.radius, front}, w);
  vc->idleSound = Sound(car, "IdleSound", "idle", true);
  vc->reverseSound = Sound(car, "ReverseSound", "idle", false);
  // Done while the build scope is still open. Once the scope had closed, an active car would wake
  // here and build its rig before it had been placed.
  car->SetActive(false);  // the level controller places and opens it
  return car;
}

}  // namespace game
