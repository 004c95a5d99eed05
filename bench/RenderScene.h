/*
 * Builds a fixed scene out of GameObjects, with Build as the entry. Paint and Solid make the
 * coloured 3D objects, while Place, Panel and Label make the parts of the overlay. Positions and
 * colours are constants or follow from a loop index, so two builds give the same scene. Circler is
 * the one component defined here that changes things afterwards, and it is added along with the
 * emitters.
 */
#pragma once
// A busy scene for measuring and looking at the renderer: a ground with painted lines and a
// parking bay, 400 obstacles (cones, boxes, barriers, kerbs in a field), a car with its
// wheels, a skid trail and a dust cloud, and a full in-level UI overlay (panels, buttons,
// texts, a fuel bar, a radial timer).
#include <memory>
#include <string>

#include "content/meshes/BarrierMesh.h"
#include "content/meshes/BayLinesMesh.h"
#include "content/meshes/BoxMesh.h"
#include "content/meshes/CarBodyMesh.h"
#include "content/meshes/ConeMesh.h"
#include "content/meshes/GroundMesh.h"
#include "content/meshes/KerbMesh.h"
#include "content/meshes/WheelMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace renderscene {

using namespace engine;

// Each call makes a new material. A caller that keeps the pointer can share it, and a later change
// then shows on every object that holds it.
inline std::shared_ptr<Material> Paint(Color c, Color emission = Color::black) {
  auto m = std::make_shared<Material>();
  m->color = c;
  m->emissionColor = emission;
  return m;
}

inline GameObject* Solid(const std::string& name, std::shared_ptr<Mesh> mesh,
                         std::initializer_list<std::shared_ptr<Material>> materials, Vec3 at,
                         GameObject* parent = nullptr) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(at);
  auto* r = o->AddComponent<MeshRenderer>();
  r->mesh = std::move(mesh);
  r->materials = materials;
  return o;
}

// Drives the car round a slow circle so its trail has something to show.
class Circler : public Component {
 public:
  void Update() override {
    // At 12 degrees and 2.5 units per second a full circle takes 30 seconds and has a radius of
    // about 12 units (2.5 / 0.209 radians per second). The turn comes before the move, so each
    // step follows the new heading.
    angle_ += Time::deltaTime * 12;
    // The 20 is the yaw that Build gives the car, so the first update makes no jump; change both
    // together.
    transform().SetEulerAngles({0, 20 + angle_, 0});
    transform().Translate({0, 0, Time::deltaTime * 2.5f});
  }

 private:
  float angle_ = 0;
};

inline GameObject* BuildCar(Vec3 at, float yaw) {
  const Vec3 size{1.8f, 1.35f, 4.2f};
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition(at);
  car->transform().SetEulerAngles({0, yaw, 0});
  // For a mesh centred on its origin, the centre at 0.35 + 1.35 / 2 = 1.025 leaves 0.35 free under
  // the body.
  Solid("Body", game::CarBodyMesh::Build(size),
        {Paint(Color::FromBytes(30, 110, 220)), Paint(Color::FromBytes(40, 50, 60)),
         Paint(Color::white, Color{0.8f, 0.8f, 0.6f, 1}),
         Paint(Color::FromBytes(120, 0, 0), Color{0.5f, 0, 0, 1})},
        {0, 0.35f + size.y * 0.5f, 0}, car);
  // One mesh serves all four wheels. Their height of 0.36 below equals the first size passed here,
  // so that they stand on y = 0.
  const auto wheel = game::WheelMesh::Build(0.36f, 0.26f);
  for (float x : {-0.82f, 0.82f})
    for (float z : {-1.35f, 1.35f})
      Solid("Wheel", wheel,
            {Paint(Color::FromBytes(25, 25, 25)), Paint(Color::FromBytes(190, 190, 200))},
            {x, 0.36f, z}, car);
  return car;
}

inline void BuildField() {
  auto cone = game::ConeMesh::Build();
  auto barrier = game::BarrierMesh::Build({2, 1, 0.4f});
  auto kerb = game::KerbMesh::Build({3, 0.2f, 0.4f});
  // The cones, barriers and kerbs share these four materials, whereas each crate gets one of its
  // own, which makes 104 in the field.
  auto orange = Paint(Color::FromBytes(255, 120, 20)), white = Paint(Color::white);
  auto red = Paint(Color::FromBytes(200, 30, 30)), grey = Paint(Color::gray);
  for (int i = 0; i < 400; ++i) {
    // i % 20 is the column and i / 20 the row, 4 units apart: x runs from -38 to 38 and z from 8
    // to 84. For i = 45 that is column 5, row 2, at x -18, z 16. As 20 is a multiple of 4, a
    // column holds one kind of object, and there are 100 of each kind.
    const float x = static_cast<float>(i % 20) * 4 - 38, z = static_cast<float>(i / 20) * 4 + 8;
    switch (i % 4) {
      case 0:
        Solid("Cone", cone, {orange, white}, {x, 0.375f, z});
        break;
      case 1: {
        GameObject* box = Solid("Crate", game::BoxMesh::Unit(),
                                {Paint(Color::FromBytes(150, 110, 60))}, {x, 0.5f, z});
        // Spreads the angles without a random draw: crate 1 is turned by 17 degrees, 5 by 85, and
        // 9 by 153 % 90 = 63.
        box->transform().SetEulerAngles({0, static_cast<float>(i * 17 % 90), 0});
        break;
      }
      case 2:
        Solid("Barrier", barrier, {red, white, grey}, {x, 0.5f, z});
        break;
      default:
        Solid("Kerb", kerb, {red, white}, {x, 0.1f, z});
        break;
    }
  }
}

// One point serves as both anchors and as the pivot, so `position` leads from that point of the
// parent to the same point of the element, and sizeDelta is the full size. With anchor {0, 1}, the
// fuel bar's {20, -90} puts its top left corner 20 right of and 90 below the canvas's.
inline RectTransform& Place(GameObject* o, Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform& rt = RectTransform::Ensure(*o);
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(anchor);
  rt.sizeDelta = size;
  rt.SetAnchoredPosition(position);
  return rt;
}

inline Image* Panel(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 at, Vec2 size,
                    Color c) {
  GameObject* o = GameObject::Create(name, parent);
  Place(o, anchor, at, size);
  Image* image = o->AddComponent<Image>();
  image->color = c;
  return image;
}

inline Text* Label(const std::string& name, GameObject* parent, const std::string& text, int size,
                   Color c, TextAnchor align = TextAnchor::MiddleCenter, bool bold = true) {
  GameObject* o = GameObject::Create(name, parent);
  // The text covers its whole parent, so the alignment decides where in it the words appear.
  RectTransform::Ensure(*o).Stretch();
  Text* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = c;
  t->alignment = align;
  t->bold = bold;
  return t;
}

inline void BuildOverlay() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  RectTransform::Ensure(*canvas);
  const Color dark{0, 0, 0, 0.55f};
  Image* top = Panel("TopBar", canvas, {0.5f, 1}, {0, 0}, {1280, 70}, dark);
  Label("Level", top->gameObject(), "LEVEL 7", 30, Color::white, TextAnchor::MiddleLeft);
  Label("Coins", top->gameObject(), "1250", 28, Color::yellow, TextAnchor::MiddleRight);
  Image* timer =
      Panel("Timer", canvas, {0.5f, 1}, {0, -80}, {90, 90}, Color::FromBytes(255, 200, 0));
  timer->type = Image::Type::Filled;
  timer->SetFillAmount(0.62f);
  Label("Seconds", timer->gameObject(), "37", 34, Color::white);
  Image* fuel = Panel("Fuel", canvas, {0, 1}, {20, -90}, {260, 24}, Color::FromBytes(60, 220, 90));
  fuel->type = Image::Type::Filled;
  fuel->fillMethod = Image::FillMethod::Horizontal;
  fuel->SetFillAmount(0.7f);
  const char* gears[3] = {"D", "R", "P"};
  for (int i = 0; i < 3; ++i) {
    Image* g = Panel(std::string("Gear") + gears[i], canvas, {1, 0},
                     {-60, 60 + 90.0f * static_cast<float>(i)}, {80, 80},
                     Color::FromBytes(40, 40, 40, 220));
    // R is switched off, so the overlay has a disabled button as well.
    g->gameObject()->AddComponent<Button>()->interactable = i != 1;
    Label("Label", g->gameObject(), gears[i], 36, Color::white);
  }
  Image* wheel =
      Panel("SteeringWheel", canvas, {0, 0}, {40, 40}, {200, 200}, Color{1, 1, 1, 0.35f});
  wheel->gameObject()->transform().SetLocalEulerAngles({0, 0, 25});
  Label("Hint", wheel->gameObject(), "STEER", 26, Color::white);
  for (int i = 0; i < 2; ++i) {
    // The pedals' right edges lie 180 and 300 from the canvas's right side. The gears take up 60
    // to 140 there, so the two groups do not overlap.
    Image* pedal = Panel(i ? "Brake" : "Accelerator", canvas, {1, 0}, {-180 - 120.0f * i, 40},
                         {100, 160}, Color::FromBytes(80, 80, 80, 200));
    pedal->gameObject()->AddComponent<Button>();
    Label("Label", pedal->gameObject(), i ? "BRAKE" : "GAS", 22, Color::white);
  }
  Label("Message", canvas, "Park the car in the marked bay before the time runs out", 24,
        Color::white, TextAnchor::LowerCenter, false);
}

// The whole scene; call inside a build scope. `emitters` adds the trail and the dust.
inline void Build(bool emitters = true) {
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform().SetPosition({-6, 7, -12});
  eye->transform().LookAt({0, 0, 6});
  eye->AddComponent<Camera>()->clearColor = Color::FromBytes(120, 170, 230);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>();

  std::vector<game::PaintedLine> lines;
  for (int i = -10; i <= 10; ++i)
    lines.push_back({{static_cast<float>(i) * 3, -4}, {static_cast<float>(i) * 3, 2}, 0.12f});
  lines.push_back({{-60, 0}, {60, 0}, 0.2f, 2, 1.5f});
  GameObject* ground = Solid("Ground", game::GroundMesh::Build({140, 140}, lines),
                             {Paint(Color::FromBytes(70, 72, 78)), Paint(Color::white)}, {0, 0, 0});
  // Nothing in the scene lies under the ground, so a shadow of it would show nowhere.
  ground->GetComponent<MeshRenderer>()->castShadow = false;
  Solid("Bay", game::BayLinesMesh::Build({2.6f, 5.2f}), {Paint(Color::yellow)}, {4, 0, 2});
  BuildField();
  GameObject* car = BuildCar({0, 0, 0}, 20);
  if (emitters) {
    // Without emitters the car gets no Circler either and stands still.
    car->AddComponent<Circler>();
    GameObject* skid = GameObject::Create("Skid", car);
    auto* trail = skid->AddComponent<TrailRenderer>();
    trail->color = Color{0.1f, 0.1f, 0.1f, 0.8f};
    trail->startWidth = trail->endWidth = 0.25f;
    GameObject* dust = GameObject::Create("Dust", car);
    // Just behind the car, whose length of 4.2 ends at -2.1. The turn of -150 degrees about x
    // points the dust to the rear, 30 degrees off level.
    dust->transform().SetLocalPosition({0, 0.3f, -2.2f});
    dust->transform().SetLocalEulerAngles({-150, 0, 0});
    auto* ps = dust->AddComponent<ParticleSystem>();
    ps->emissionRate = 60;
    ps->startSize = 0.5f;
    ps->startSpeed = 2;
    ps->startColor = Color{0.8f, 0.75f, 0.6f, 0.6f};
  }
  BuildOverlay();
}

}  // namespace renderscene
